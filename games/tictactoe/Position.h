#pragma once
// A mutable cell pair of the computer player's board; (-1, -1) when there is no move.

namespace qb::tictactoe {

struct Position {
    int x = -1;
    int y = -1;

    Position() = default;
    Position(int px, int py) : x(px), y(py) {}

    void Set(int a, int b) {
        x = a;
        y = b;
    }
    void Set(const Position& other) { Set(other.x, other.y); }
    bool IsNone() const { return x == -1 && y == -1; }
    bool operator==(const Position& other) const = default;
};

}  // namespace qb::tictactoe
