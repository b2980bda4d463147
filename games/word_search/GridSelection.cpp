#include "games/word_search/GridSelection.h"

#include <algorithm>
#include <cstdlib>

namespace qb::word_search {

namespace {
int Sign(int v) {
    return (v > 0) - (v < 0);
}
}  // namespace

Position GridSelection::SnapEnd(Position start, Position target, int rows, int columns) {
    int dc = target.col - start.col;
    int dr = target.row - start.row;
    if (dc != 0 && dr != 0 && dr != dc) {
        const int small = std::min(std::abs(dc), std::abs(dr));
        const int large = std::max(std::abs(dc), std::abs(dr));
        if (large - small > small) {
            if (std::abs(dc) < std::abs(dr))
                dc = 0;
            else
                dr = 0;
        } else {
            dc = Sign(dc) * std::abs(dr);
        }
    }
    // A diagonal that would leave the grid sideways stops at its edge, in both directions.
    const int col = start.col + dc;
    if (col < 0 || col >= columns) {
        dc = col < 0 ? -start.col : columns - 1 - start.col;
        if (dr != 0) dr = Sign(dr) * std::abs(dc);
    }
    const int row = start.row + dr;
    if (row < 0 || row >= rows) {  // only a target outside the grid gets here
        dr = row < 0 ? -start.row : rows - 1 - start.row;
        if (dc != 0) dc = Sign(dc) * std::abs(dr);
    }
    return {start.row + dr, start.col + dc};
}

void GridSelection::Begin(Position cell) {
    _selecting = true;
    _start = _end = cell;
}

void GridSelection::Move(std::optional<Position> cell, int rows, int columns) {
    if (!_selecting || !cell) return;
    _end = SnapEnd(_start, *cell, rows, columns);
}

std::optional<std::pair<Position, Position>> GridSelection::End() {
    if (!_selecting) return std::nullopt;
    _selecting = false;
    return std::make_pair(_start, _end);
}

std::vector<Position> GridSelection::Cells() const {
    const int dr = _end.row - _start.row, dc = _end.col - _start.col;
    const int n = std::max(std::abs(dr), std::abs(dc)) + 1;
    std::vector<Position> cells;
    for (int k = 0; k < n; ++k) cells.push_back({_start.row + k * Sign(dr), _start.col + k * Sign(dc)});
    return cells;
}

}  // namespace qb::word_search
