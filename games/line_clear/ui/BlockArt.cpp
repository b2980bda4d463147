#include "games/line_clear/ui/BlockArt.h"

#include <algorithm>
#include <array>

#include "platform/render/Renderer.h"
#include "shell/style/Palettes.h"

namespace qb::line_clear {
namespace {
// Per type, so that pieces offered side by side rarely share a colour.
constexpr std::array<int, kTypeCount> kTypeColor = {2, 0, 5, 1, 4, 7, 0, 3, 6, 1, 5, 4, 7,
                                                    2, 0, 3, 6, 5, 3, 2, 7, 1, 4, 6, 0, 5};
}  // namespace

Color BlockArt::ColorOf(int type, int row, int col) {
    const int index =
        type >= 0 && type < kTypeCount ? kTypeColor[static_cast<std::size_t>(type)] : row * 3 + col * 5;
    return style::PaletteColor(style::PaletteRole::BlockPuzzlePieces, index);
}

void BlockArt::DrawBlock(Renderer& r, const Rect& rect, Color color, float alpha) {
    const float s = std::min(rect.w, rect.h);
    const float radius = s * 0.16f;
    const Color dark = Color::Lerp(color, Color::Black(), 0.28f).WithAlpha(alpha);
    const Color face = color.WithAlpha(alpha);
    const Color light = Color::Lerp(color, Color::White(), 0.45f).WithAlpha(alpha);
    // A darker lip at the bottom, the face, and a light bevel along the top.
    r.FillRoundedRect(rect, radius, dark);
    r.FillRoundedRect({rect.x, rect.y, rect.w, rect.h - s * 0.1f}, radius, face);
    r.FillRoundedRect({rect.x + s * 0.12f, rect.y + s * 0.08f, rect.w - s * 0.24f, s * 0.16f}, s * 0.08f,
                      light.WithAlpha(alpha * 0.75f));
    r.FillCircle({rect.x + s * 0.22f, rect.y + s * 0.16f}, s * 0.06f, Color(1, 1, 1, 0.8f * alpha));
}

void BlockArt::DrawGhost(Renderer& r, const Rect& rect, Color color, float alpha) {
    const float s = std::min(rect.w, rect.h);
    r.FillRoundedRect(rect, s * 0.16f, color.WithAlpha(0.32f * alpha));
    r.StrokeRoundedRect(rect, s * 0.16f, std::max(2.0f, s * 0.06f), color.WithAlpha(0.9f * alpha));
}

PieceBounds BlockArt::BoundsOf(const Offsets& blocks) {
    PieceBounds b;
    if (blocks.empty()) return b;
    b.minRow = b.maxRow = blocks.front().indexRow;
    b.minCol = b.maxCol = blocks.front().indexCol;
    for (const Offset& o : blocks) {
        b.minRow = std::min(b.minRow, o.indexRow);
        b.maxRow = std::max(b.maxRow, o.indexRow);
        b.minCol = std::min(b.minCol, o.indexCol);
        b.maxCol = std::max(b.maxCol, o.indexCol);
    }
    return b;
}

Vec2 BlockArt::BlockOffset(const Offset& block, const PieceBounds& bounds, float pitch) {
    return {(static_cast<float>(block.indexCol) - bounds.midCol()) * pitch,
            (static_cast<float>(block.indexRow) - bounds.midRow()) * pitch};
}

void BlockArt::DrawPiece(Renderer& r, const Offsets& blocks, Vec2 center, float pitch, Color color,
                         float alpha) {
    const PieceBounds bounds = BoundsOf(blocks);
    const float side = pitch * (1 - kGapShare);
    for (const Offset& o : blocks) {
        const Vec2 c = center + BlockOffset(o, bounds, pitch);
        DrawBlock(r, {c.x - side / 2, c.y - side / 2, side, side}, color, alpha);
    }
}

void BlockArt::DrawHubIcon(Renderer& r, float extent) {
    r.FillRoundedRect({-extent, -extent, 2 * extent, 2 * extent}, extent * 0.2f, kBoard);
    constexpr int kCells = 4;
    const float pad = extent * 0.14f;
    const float pitch = (2 * extent - 2 * pad) / kCells;
    const float side = pitch * 0.9f;
    // A red L, a purple square and a blue bar, with the bottom row about to clear.
    const int cells[kCells][kCells] = {{-1, -1, 8, 8}, {1, -1, 8, 8}, {1, -1, -1, -1}, {1, 1, 2, 2}};
    for (int row = 0; row < kCells; ++row)
        for (int col = 0; col < kCells; ++col) {
            const Rect rect{-extent + pad + col * pitch + (pitch - side) / 2,
                            -extent + pad + row * pitch + (pitch - side) / 2, side, side};
            const int type = cells[row][col];
            if (type < 0)
                r.FillRoundedRect(rect, side * 0.16f, kEmptyCell);
            else
                DrawBlock(r, rect, ColorOf(type));
        }
}

}  // namespace qb::line_clear
