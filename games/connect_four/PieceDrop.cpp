#include "games/connect_four/PieceDrop.h"

#include <algorithm>
#include <cmath>

namespace qb::connect_four {

PieceDrop::PieceDrop(Piece piece, BoardPoint start, int column, int row, int numRows, float dropTime)
    : _piece(piece),
      _start(start),
      _target{static_cast<float>(column), -static_cast<float>(row)},
      _column(column),
      _row(row) {
    const float distance = std::hypot(_target.x - _start.x, _target.y - _start.y);
    // Positive for every fall that starts above the grid; the floor only guards odd scene values.
    _speed = std::max(dropTime * (static_cast<float>(numRows) - distance + 1.0f), 1e-3f);
}

void PieceDrop::Advance(float deltaTime) {
    _t += std::max(0.0f, deltaTime) * _speed;
}

BoardPoint PieceDrop::position() const {
    const float t = std::clamp(_t, 0.0f, 1.0f);
    return {_start.x + (_target.x - _start.x) * t, _start.y + (_target.y - _start.y) * t};
}

}  // namespace qb::connect_four
