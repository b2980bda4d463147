#pragma once
// The fall of one piece from where it was held to its landing cell, as a value driven by frame time:
// t grows by deltaTime * dropTime * (numRows - distance + 1) per frame and the piece sits at the linear
// blend of start and target by t (clamped to 1), so short falls are quicker than long ones.
#include "games/connect_four/BoardCamera.h"
#include "games/connect_four/Piece.h"

namespace qb::connect_four {

class PieceDrop {
  public:
    PieceDrop(Piece piece, BoardPoint start, int column, int row, int numRows, float dropTime);

    // One frame of the fall.
    void Advance(float deltaTime);

    Piece piece() const { return _piece; }
    int column() const { return _column; }
    int row() const { return _row; }
    BoardPoint start() const { return _start; }
    BoardPoint target() const { return _target; }
    BoardPoint position() const;
    float progress() const { return _t; }   // not clamped
    float speed() const { return _speed; }  // progress per second
    bool arrived() const { return _t >= 1.0f; }

  private:
    Piece _piece;
    BoardPoint _start;
    BoardPoint _target;
    int _column;
    int _row;
    float _speed;
    float _t = 0.0f;
};

}  // namespace qb::connect_four
