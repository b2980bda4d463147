#pragma once
// The frame around the board as data: four lines, each a corner piece followed by BoardSize edge pieces,
// turning 90 degrees about the vertical axis after each line.
#include <vector>

namespace qb::checkers {

struct BorderPiece {
    bool isCorner = false;
    float x = 0.0f;  // board space, as BoardPosition
    float z = 0.0f;
    float yawDegrees = 0.0f;  // 0 for the first line, then 90, 180, 270
};

class BorderGenerator {
  public:
    static std::vector<BorderPiece> Pieces(int boardSize);
};

}  // namespace qb::checkers
