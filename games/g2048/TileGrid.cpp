#include "games/g2048/TileGrid.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace qb::g2048 {

TileGrid::TileGrid(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    _cells.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    _rows.resize(static_cast<size_t>(height));
    for (int i = 0; i < size(); ++i) {
        TileCell& cell = _cells[static_cast<size_t>(i)];
        cell.coordinates = {i % width, i / width};
        _rows[static_cast<size_t>(i / width)].cells.push_back(&cell);
    }
}

TileCell* TileGrid::GetCell(int x, int y) {
    if (x < 0 || x >= width() || y < 0 || y >= height()) return nullptr;
    return &_cells[static_cast<size_t>(y * width() + x)];
}

TileCell* TileGrid::GetAdjacentCell(const TileCell& cell, Vector2Int direction) {
    return GetCell(cell.coordinates.x + direction.x, cell.coordinates.y - direction.y);
}

TileCell* TileGrid::GetRandomEmptyCell() {
    const int start = Random::Range(0, size());
    int index = start;
    do {
        TileCell& cell = _cells[static_cast<size_t>(index)];
        if (cell.empty()) return &cell;
        index = (index + 1) % size();
    } while (index != start);
    return nullptr;
}

}  // namespace qb::g2048
