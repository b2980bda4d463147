#pragma once
// The pieces in 2D (player cards, the menu, the hub tile), drawn to match the board: ivory and charcoal
// discs with a rim, and the same crown on kings so they read without colour.
#include "games/checkers/PawnColor.h"
#include "platform/core/Geometry.h"

namespace qb {
class Renderer;
}

namespace qb::checkers {

class PieceArt {
  public:
    static constexpr Color kHubTile = Color::Hex(0x2F6B45);

    static void DrawPiece(Renderer& r, Vec2 centre, float radius, PawnColor color, bool king);
    static void DrawCrown(Renderer& r, Vec2 centre, float size);
    static void DrawHubIcon(Renderer& r, float extent);
};

}  // namespace qb::checkers
