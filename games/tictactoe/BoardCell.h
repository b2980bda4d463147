#pragma once
// A cell address on the rules board: x is the column (0 at the left), y the row (0 at the bottom of the
// drawn board). A direction is a BoardCell with coordinates -1, 0 or 1.

namespace qb::tictactoe {

struct BoardCell {
    int x = 0;
    int y = 0;

    BoardCell() = default;
    BoardCell(int cx, int cy) : x(cx), y(cy) {}

    // The cell one step along `other` when `other` is a direction.
    BoardCell CellOperator(const BoardCell& other) const { return {x + other.x, y + other.y}; }

    // True when the cell one step along `cellDirection` lies outside 0..numberRange-1 on either axis.
    bool IsCellOutRange(int numberRange, const BoardCell& cellDirection) const;

    // By x, then by y, both ascending.
    int CompareTo(const BoardCell& other) const;
    bool Equals(const BoardCell& other) const { return x == other.x && y == other.y; }

    bool operator==(const BoardCell& other) const = default;
    bool operator<(const BoardCell& other) const { return CompareTo(other) < 0; }
};

}  // namespace qb::tictactoe
