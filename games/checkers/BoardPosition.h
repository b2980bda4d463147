#pragma once
// A point in board space: x to the right along the columns, z forward along the rows, y up. Square (c, r)
// stands at (c, 0, r), one unit apart, which is how the screen places its tiles.
#include <cmath>

#include "games/checkers/TileIndex.h"

namespace qb::checkers {

struct BoardPosition {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    BoardPosition operator+(BoardPosition o) const { return {x + o.x, y + o.y, z + o.z}; }
    BoardPosition operator-(BoardPosition o) const { return {x - o.x, y - o.y, z - o.z}; }
    BoardPosition operator*(float s) const { return {x * s, y * s, z * s}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }

    static BoardPosition OfTile(TileIndex index) {
        return {static_cast<float>(index.Column), 0.0f, static_cast<float>(index.Row)};
    }
    static constexpr BoardPosition Up() { return {0.0f, 1.0f, 0.0f}; }
};

inline float Distance(BoardPosition a, BoardPosition b) {
    return (a - b).Length();
}

}  // namespace qb::checkers
