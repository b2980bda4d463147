#pragma once
// The rectangle of cells. Cells are stored in row order (row 0 left to right, then row 1, ...), so cell i
// sits at (i mod width, i div width).
#include <vector>

#include "games/g2048/TileCell.h"
#include "games/g2048/TileRow.h"
#include "games/g2048/Vector2.h"

namespace qb::g2048 {

class TileGrid {
  public:
    TileGrid(int width, int height);
    TileGrid(const TileGrid&) = delete;
    TileGrid& operator=(const TileGrid&) = delete;

    int size() const { return static_cast<int>(_cells.size()); }
    int height() const { return static_cast<int>(_rows.size()); }
    int width() const { return height() > 0 ? size() / height() : 0; }
    const std::vector<TileRow>& rows() const { return _rows; }
    std::vector<TileCell>& cells() { return _cells; }
    const std::vector<TileCell>& cells() const { return _cells; }

    // Null outside the grid.
    TileCell* GetCell(int x, int y);
    TileCell* GetCell(Vector2Int coordinates) { return GetCell(coordinates.x, coordinates.y); }
    // Directions use screen sense: (0, 1) is up, which lowers the row index.
    TileCell* GetAdjacentCell(const TileCell& cell, Vector2Int direction);
    // A random start index, then a forward walk with wrap-around to the first empty cell; null when full.
    TileCell* GetRandomEmptyCell();

  private:
    std::vector<TileCell> _cells;  // never resized after construction: rows and tiles point into it
    std::vector<TileRow> _rows;
};

}  // namespace qb::g2048
