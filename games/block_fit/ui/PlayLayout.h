#pragma once
// Where the level screen puts things, from the canvas size and the level alone: the top bar, the board
// (origin and scale from board units), the tray with one slot per shape and the row of tools. Landscape
// canvases put the tray beside the board. The end-to-end test uses it to find where to drag.
#include <vector>

#include "games/block_fit/GridGeometry.h"
#include "games/block_fit/LevelData.h"
#include "platform/core/Geometry.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::block_fit {

struct PlayLayout {
    // The shared frame's bar and the pack's name under it.
    static constexpr float kTopBarHeight = TopBarLayout::kHeight + 56;
    static constexpr float kToolRowHeight = 220;  // round tools with their captions under them
    static constexpr float kMargin = 32;

    struct Slot {
        Rect rect;        // the slot's box; a press inside picks the shape up
        Vec2 unitCenter;  // the shape's own centre, board units
        float scale = 1;  // canvas units per board unit while it waits here
    };

    Rect topBar, boardArea, board, tray, toolRow;
    Vec2 boardOrigin;  // canvas point of board unit (0, 0)
    float boardScale = 1;
    float trayScale = 1;  // most shapes wait at this scale; a few large ones shrink to fit their slot
    std::vector<Slot> slots;

    // `top` and `bottom`: the room the safe area and the banner take.
    static PlayLayout Compute(Vec2 canvas, float top, float bottom, const LevelData& level);

    Vec2 BoardPoint(Vec2 unit) const { return boardOrigin + unit * boardScale; }
    Vec2 ToBoardUnits(Vec2 canvas) const { return (canvas - boardOrigin) / boardScale; }
    // Canvas point of a cell of `shape` while it sits in its tray slot.
    Vec2 TrayPoint(int shapeIndex, Vec2 unit) const;
    // The canvas centre of a board cell.
    Vec2 CellCenter(const GridGeometry& g, CellPos cell) const { return BoardPoint(g.Center(cell)); }
    // A shape's size in board units: the box around its cells' corners.
    static Rect ShapeUnitBox(const GridGeometry& g, const Shape& shape);
};

}  // namespace qb::block_fit
