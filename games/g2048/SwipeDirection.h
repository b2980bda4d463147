#pragma once
// The four swipes, their direction vectors (screen sense: up is (0, 1)) and the loop table of each: the
// row or column at the edge the tiles move towards is skipped, and the loops walk away from that edge so
// the tile nearest it moves first.
#include "games/g2048/Vector2.h"

namespace qb::g2048 {

enum class SwipeDirection { Up, Down, Left, Right };

struct MoveParameters {
    Vector2Int direction;
    int startX = 0;
    int incrementX = 1;
    int startY = 0;
    int incrementY = 1;
};

Vector2Int DirectionVector(SwipeDirection swipe);
MoveParameters ParametersFor(SwipeDirection swipe, int width, int height);

}  // namespace qb::g2048
