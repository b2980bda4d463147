#include "games/block_fit/ui/BlockFitArt.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "shell/style/Palettes.h"
#include "shell/style/Style.h"

namespace qb::block_fit::art {

namespace {
Vec2 Centroid(const std::vector<Vec2>& corners) {
    Vec2 c;
    for (const Vec2& p : corners) c += p;
    return corners.empty() ? c : c / static_cast<float>(corners.size());
}
}  // namespace

Color ShapeColor(int shapeIndex) {
    return style::PaletteColor(style::PaletteRole::BlockFitPieces, shapeIndex);
}

Color Darker(Color c, float amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

std::vector<Vec2> Shrink(const std::vector<Vec2>& corners, float factor) {
    const Vec2 m = Centroid(corners);
    std::vector<Vec2> out;
    out.reserve(corners.size());
    for (const Vec2& p : corners) out.push_back(m + (p - m) * factor);
    return out;
}

void DrawCell(Renderer& r, const std::vector<Vec2>& corners, Color color, bool rim) {
    if (corners.empty()) return;
    // Triangles need a bigger share cut off to show the same gap as squares and hexagons.
    const bool triangle = corners.size() == 3;
    const auto outer = Shrink(corners, triangle ? 0.9f : 0.94f);
    if (rim) {
        r.FillPolygon(outer, Darker(color));
        r.FillPolygon(Shrink(corners, triangle ? 0.7f : 0.8f), color);
    } else {
        r.FillPolygon(outer, color);
    }
}

void DrawBlock(Renderer& r, const std::vector<Vec2>& corners) {
    const bool dark = style::IsDark();
    DrawCell(r, corners, dark ? kBlockDark : kBlock, false);
    // A small cross in the middle: an obstacle, not a darker piece.
    const Vec2 m = Centroid(corners);
    float reach = 1e9f;
    for (const Vec2& p : corners) reach = std::min(reach, (p - m).Length());
    const float d = reach * 0.32f;
    const float width = std::max(2.0f, reach * 0.14f);
    r.DrawLine({m.x - d, m.y - d}, {m.x + d, m.y + d}, width, dark ? kBlockMarkDark : kBlockMark);
    r.DrawLine({m.x - d, m.y + d}, {m.x + d, m.y - d}, width, dark ? kBlockMarkDark : kBlockMark);
}

void DrawHubIcon(Renderer& r, float extent) {
    r.FillRoundedRect({-extent, -extent, 2 * extent, 2 * extent}, extent * 0.2f, kBoard);
    // A 4 x 4 board with three pieces in and one hovering above its gap.
    const float cell = extent * 0.42f;
    const float x0 = -2 * cell, y0 = -2 * cell + extent * 0.12f;
    const int owner[4][4] = {{0, 0, 1, 1}, {0, 2, 2, 1}, {0, 2, -1, -1}, {3, 3, 3, -1}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const float l = x0 + x * cell, t = y0 + y * cell;
            const std::vector<Vec2> corners{{l, t}, {l + cell, t}, {l + cell, t + cell}, {l, t + cell}};
            DrawCell(r, corners, owner[y][x] < 0 ? kCell : ShapeColor(owner[y][x]), owner[y][x] >= 0);
        }
    const float lift = -extent * 0.3f;
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{3, 2}, std::pair{3, 3}}) {
        const float l = x0 + x * cell + cell * 0.25f, t = y0 + y * cell + lift;
        DrawCell(r, {{l, t}, {l + cell, t}, {l + cell, t + cell}, {l, t + cell}}, ShapeColor(4));
    }
}

}  // namespace qb::block_fit::art
