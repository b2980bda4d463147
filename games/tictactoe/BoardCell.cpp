#include "games/tictactoe/BoardCell.h"

namespace qb::tictactoe {

bool BoardCell::IsCellOutRange(int numberRange, const BoardCell& cellDirection) const {
    BoardCell next = CellOperator(cellDirection);
    return next.x < 0 || next.x >= numberRange || next.y < 0 || next.y >= numberRange;
}

int BoardCell::CompareTo(const BoardCell& other) const {
    if (x != other.x) return x < other.x ? -1 : 1;
    if (y != other.y) return y < other.y ? -1 : 1;
    return 0;
}

}  // namespace qb::tictactoe
