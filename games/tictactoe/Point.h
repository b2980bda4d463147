#pragma once
// A cell passed between the play flow and the computer player; (-1, -1) means "no cell".

namespace qb::tictactoe {

struct Point {
    int X = -1;
    int Y = -1;

    static constexpr Point None() { return {-1, -1}; }
    constexpr bool IsNone() const { return X == -1 && Y == -1; }
    constexpr bool operator==(const Point& other) const = default;
};

}  // namespace qb::tictactoe
