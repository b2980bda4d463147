#pragma once
// The look of the blocks: one bright colour per piece type (a resumed board's blocks get theirs from their
// cell), a bevelled block, and whole pieces laid out around their centre.
#include "games/line_clear/PieceTypes.h"
#include "platform/core/Geometry.h"

namespace qb {
class Renderer;
}

namespace qb::line_clear {

struct PieceBounds {
    int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;
    float midRow() const { return (static_cast<float>(minRow) + static_cast<float>(maxRow)) / 2; }
    float midCol() const { return (static_cast<float>(minCol) + static_cast<float>(maxCol)) / 2; }
    int rows() const { return maxRow - minRow + 1; }
    int cols() const { return maxCol - minCol + 1; }
};

class BlockArt {
  public:
    static constexpr Color kBoard = Color::Hex(0x1E2A4A);
    static constexpr Color kBoardEdge = Color::Hex(0x15203B);
    static constexpr Color kEmptyCell = Color::Hex(0x2A3A63);
    static constexpr float kGapShare = 0.08f;  // of a cell pitch

    // The colour of a block of a piece type (kRestored and kEmpty cells take one from their position).
    static Color ColorOf(int type, int row = 0, int col = 0);
    static void DrawBlock(Renderer& r, const Rect& rect, Color color, float alpha = 1);
    // A faint outline block for the ghost and the drop preview.
    static void DrawGhost(Renderer& r, const Rect& rect, Color color, float alpha);

    static PieceBounds BoundsOf(const Offsets& blocks);
    // The centre of a block relative to the piece's centre, for a cell pitch.
    static Vec2 BlockOffset(const Offset& block, const PieceBounds& bounds, float pitch);
    static void DrawPiece(Renderer& r, const Offsets& blocks, Vec2 center, float pitch, Color color,
                          float alpha = 1);

    // The hub tile's icon: a few blocks on a small board, centred on (0, 0) within half size `extent`.
    static void DrawHubIcon(Renderer& r, float extent);
};

}  // namespace qb::line_clear
