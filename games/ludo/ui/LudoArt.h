#pragma once
// The look of the board's pieces: each colour's paint and symbol (a ring, a square, a triangle, a diamond,
// so the colours never rely on hue alone), the star of a safe square, the arrow into a home column, and
// the die with its pips.
#include "games/ludo/TokenTypes.h"
#include "platform/core/Geometry.h"

namespace qb {
class Renderer;
}

namespace qb::ludo {

struct LudoArt {
    static Color Paint(TokenType type);
    static Color Light(TokenType type);  // the yard's inner tint and home-column squares
    static Color Dark(TokenType type);   // rims and outlines

    // A token centred at c with radius r; `lift` > 1 while it hops.
    static void DrawToken(Renderer& r, TokenType type, Vec2 c, float radius);
    static void DrawSymbol(Renderer& r, TokenType type, Vec2 c, float size, Color color);
    static void DrawStar(Renderer& r, Vec2 c, float outer, Color color);
    static void DrawArrow(Renderer& r, Vec2 c, Vec2 direction, float size, Color color);
    // A die of side `side` showing `face` (1..6), rotated by `degrees`.
    static void DrawDie(Renderer& r, Vec2 c, float side, int face, float degrees, Color rim);
    static void DrawHubIcon(Renderer& r, float extent);
};

}  // namespace qb::ludo
