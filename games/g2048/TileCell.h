#pragma once
// A place on the grid; x is the column from the left, y the row from the top.
#include "games/g2048/Vector2.h"

namespace qb::g2048 {

class Tile;

struct TileCell {
    Vector2Int coordinates;
    Tile* tile = nullptr;  // not owned; the board owns its tiles

    bool empty() const { return tile == nullptr; }
    bool occupied() const { return tile != nullptr; }
};

}  // namespace qb::g2048
