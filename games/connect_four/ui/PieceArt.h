#pragma once
// The look of Connect Four: piece colours, each paired with its own symbol so the two sides stay apart for
// colour-blind players (a ring for Blue, a diamond for Red), the board's colours, the procedural cell
// picture with its round hole, and the hub tile's icon.
#include <string>

#include "games/connect_four/Piece.h"
#include "platform/core/Geometry.h"

namespace qb {
class Renderer;
struct Image;
}  // namespace qb

namespace qb::connect_four {

class PieceArt {
  public:
    static constexpr const char* kCellPicture = "Sprites/ConnectFour/Cell";
    static constexpr Color kBoard = Color::Hex(0x334155);
    static constexpr Color kBoardEdge = Color::Hex(0x1E293B);
    static constexpr Color kThrough = Color::Hex(0xD6DEEA);      // what is seen through an empty hole
    static constexpr Color kThroughDark = Color::Hex(0x0B1120);  // the dark theme's: a dark room behind
    static constexpr Color kGuide = Color::Hex(0xF8FAFC);        // the column the held piece is over
    static constexpr Color kGuideDark = Color::Hex(0x64748B);
    static constexpr Color kHubTile = Color::Hex(0x4F46E5);

    static Color Body(Piece piece);
    static Color Shade(Piece piece);
    // Who a piece belongs to, in words for the player chips: "Ring" or "Diamond".
    static const char* SymbolName(Piece piece);

    // A whole piece: rim, face, groove, symbol and a soft gloss.
    static void DrawPiece(Renderer& r, Vec2 centre, float radius, Piece piece, float alpha = 1);
    static void DrawSymbol(Renderer& r, Vec2 centre, float radius, Piece piece, Color color);
    // Draws the hub tile's icon centred on (0, 0) within a square of half size `extent`.
    static void DrawHubIcon(Renderer& r, float extent);

    // One cell of the board's front: opaque white with an anti-aliased round hole, tinted when drawn.
    static void DrawCellPicture(Image& out, int size);
    static void RegisterPictures();
};

}  // namespace qb::connect_four
