#include "games/g2048/SwipeDirection.h"

namespace qb::g2048 {

Vector2Int DirectionVector(SwipeDirection swipe) {
    switch (swipe) {
        case SwipeDirection::Up:
            return {0, 1};
        case SwipeDirection::Down:
            return {0, -1};
        case SwipeDirection::Left:
            return {-1, 0};
        case SwipeDirection::Right:
            return {1, 0};
    }
    return {0, 0};
}

MoveParameters ParametersFor(SwipeDirection swipe, int width, int height) {
    switch (swipe) {
        case SwipeDirection::Up:
            return {{0, 1}, 0, 1, 1, 1};
        case SwipeDirection::Down:
            return {{0, -1}, 0, 1, height - 2, -1};
        case SwipeDirection::Left:
            return {{-1, 0}, 1, 1, 0, 1};
        case SwipeDirection::Right:
            return {{1, 0}, width - 2, -1, 0, 1};
    }
    return {};
}

}  // namespace qb::g2048
