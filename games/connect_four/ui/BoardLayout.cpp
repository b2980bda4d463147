#include "games/connect_four/ui/BoardLayout.h"

#include <algorithm>

namespace qb::connect_four {

BoardLayout BoardLayout::Compute(Vec2 sceneSize, ScreenInsets insets, int numColumns, int numRows) {
    BoardLayout l;
    l._scene = sceneSize;
    l._columns = std::max(1, numColumns);
    l._rows = std::max(1, numRows);
    const float columns = float(l._columns), rows = float(l._rows);

    l._topBarY = insets.top + kTopBarHeight / 2;
    const float top = insets.top + kTopBarHeight;
    const float bottom = std::max(top, sceneSize.y - insets.bottom - kMargin);

    // The held piece hovers a whole cell above row 0, so the board needs one row more than the grid.
    const float unitsWide = columns + 2 * kFramePadding;
    const float unitsHigh = rows + 1 + kFramePadding;
    const float availableHigh = bottom - top - kHeaderHeight;
    const float byWidth = (sceneSize.x - 2 * kMargin) / unitsWide;
    const float byHeight = availableHigh / unitsHigh;
    l._cell = std::max(1.0f, std::min({byWidth, byHeight, kMaxCell}));

    // Header and board as one group, centred in what is left between the top bar and the banner.
    const float boardHigh = unitsHigh * l._cell;
    const float slack = std::max(0.0f, bottom - top - kHeaderHeight - boardHigh);
    const float groupTop = top + slack / 2;
    l._header = {kMargin, groupTop, sceneSize.x - 2 * kMargin, kHeaderHeight};

    const float heldTop = groupTop + kHeaderHeight;
    const float gridWidth = columns * l._cell;
    const float gridLeft = (sceneSize.x - gridWidth) / 2;
    const float gridTop = heldTop + l._cell;  // the held row, then row 0
    l._grid = {gridLeft, gridTop, gridWidth, rows * l._cell};
    l._origin = {gridLeft + l._cell / 2, gridTop + l._cell / 2};
    const float pad = kFramePadding * l._cell;
    const float rim = kTopRim * l._cell;
    l._board = {gridLeft - pad, gridTop - rim, gridWidth + 2 * pad, rows * l._cell + rim + pad};
    l._input = {0, heldTop - 0.25f * l._cell, sceneSize.x,
                l._board.y + l._board.h - heldTop + 0.5f * l._cell};
    return l;
}

Vec2 BoardLayout::ToScreen(BoardPoint point) const {
    return {_origin.x + point.x * _cell, _origin.y - point.y * _cell};
}

float BoardLayout::BoardXAt(float screenX) const {
    if (!(_cell > 0)) return 0;  // not laid out yet
    return (screenX - _origin.x) / _cell;
}

}  // namespace qb::connect_four
