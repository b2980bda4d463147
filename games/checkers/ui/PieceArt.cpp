/*
 * Draws pieces, crowns and a small board from filled circles, rectangles and triangles. Later
 * calls paint over earlier ones, so the order of the calls decides what is visible. Sizes are
 * fractions of the radius, size or extent passed in, so the art scales as a whole.
 */
#include "games/checkers/ui/PieceArt.h"

#include <vector>

#include "games/checkers/ui/CheckersPalette.h"
#include "platform/render/Renderer.h"

namespace qb::checkers {

namespace {
using namespace palette;
constexpr Color kWhiteEdge = Color::Hex(0xB9AB92);
constexpr Color kBlackEdge = Color::Hex(0x14161A);

// The crown's outline is not convex, so it is filled as six triangles that share a hub in the
// middle of the base. The last point needs no joining to the first, since the hub lies on that
// edge.
void CrownShape(Renderer& r, Vec2 c, float s, Color color) {
    const Vec2 points[] = {{0.55f, 0.42f},  {0.66f, -0.42f},  {0.3f, -0.08f}, {0.0f, -0.55f},
                           {-0.3f, -0.08f}, {-0.66f, -0.42f}, {-0.55f, 0.42f}};
    const Vec2 hub = c + Vec2{0, 0.42f} * s;
    for (std::size_t i = 0; i + 1 < std::size(points); ++i) {
        const Vec2 tri[] = {hub, c + points[i] * s, c + points[i + 1] * s};
        r.FillPolygon(tri, color);
    }
}
}  // namespace

void PieceArt::DrawCrown(Renderer& r, Vec2 centre, float size) {
    // The larger copy goes first, so that its border stays visible round the smaller one.
    CrownShape(r, centre, size * 1.22f, kCrownEdge);
    CrownShape(r, centre, size, kCrown);
}

void PieceArt::DrawPiece(Renderer& r, Vec2 centre, float radius, PawnColor color, bool king) {
    const bool white = color == PawnColor::White;
    // The side of the disc shows below its face.
    r.FillCircle(centre + Vec2{0, radius * 0.16f}, radius, white ? kWhiteEdge : kBlackEdge);
    r.FillCircle(centre, radius, white ? kWhitePiece : kBlackPiece);
    r.StrokeCircle(centre, radius * 0.74f, radius * 0.08f, white ? kWhiteEdge : Color::Hex(0x555B64));
    if (king) DrawCrown(r, centre, radius * 0.55f);
}

void PieceArt::DrawHubIcon(Renderer& r, float extent) {
    // A corner of the board with a man and a king.
    const float cell = extent * 2 / 4;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            r.FillRect({-extent + column * cell, -extent + row * cell, cell, cell},
                       (row + column) % 2 == 0 ? kLightSquare : kDarkSquare);
    // Both offsets come to 1.5 cells, the centre of column 1, row 1. With an extent of 100 a cell
    // is 50 and the centre is (-25, -25).
    DrawPiece(r, {-extent + cell * 1.5f, -extent + cell * 0.5f + cell}, cell * 0.42f, PawnColor::Black,
              false);
    DrawPiece(r, {-extent + cell * 2.5f, -extent + cell * 2.5f}, cell * 0.42f, PawnColor::White, true);
}

}  // namespace qb::checkers
