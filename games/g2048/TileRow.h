#pragma once
// One row of the grid, its cells from left to right.
#include <vector>

#include "games/g2048/TileCell.h"

namespace qb::g2048 {

struct TileRow {
    std::vector<TileCell*> cells;  // not owned; the grid owns its cells
};

}  // namespace qb::g2048
