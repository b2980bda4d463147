#pragma once
// The drawn look of the table: wood frame and surface, pockets, baselines and the centre design, coins
// with their rims, the striker and the aim. Shared by the board, the side panels, the menu and the hub tile.
#include "games/carrom/CarromBoard.h"
#include "platform/core/Geometry.h"

namespace qb {
class Renderer;
}

namespace qb::carrom {

struct CarromArt {
    static constexpr Color kHubTile = Color::Hex(0x8A4B22);
    static constexpr Color kRailWood = Color::Hex(0x5A3318);
    static constexpr Color kRailWoodLight = Color::Hex(0x7A4A24);
    static constexpr Color kSurface = Color::Hex(0xEBCB92);
    static constexpr Color kSurfaceDark = Color::Hex(0xD9B173);
    static constexpr Color kInk = Color::Hex(0x3B2413);
    static constexpr Color kInkRed = Color::Hex(0xB3261E);

    // The whole table centred on `centre`, `unit` canvas units per board unit.
    static void DrawTable(Renderer& r, Vec2 centre, float unit);
    static void DrawCoin(Renderer& r, Vec2 at, float radius, CoinKind kind, float opacity = 1);
    static void DrawStriker(Renderer& r, Vec2 at, float radius, float opacity = 1);
    static void DrawHeart(Renderer& r, Vec2 at, float size, bool full);
    static void DrawHubIcon(Renderer& r, float extent);
};

}  // namespace qb::carrom
