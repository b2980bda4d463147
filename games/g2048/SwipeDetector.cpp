#include "games/g2048/SwipeDetector.h"

#include <cmath>

namespace qb::g2048 {

std::optional<SwipeDirection> SwipeDetector::Detect(Vector2 began, Vector2 current, float rangeMove) {
    const float towardsLeft = began.x - current.x;
    const float towardsDown = began.y - current.y;
    if (std::isnan(towardsLeft) || std::isnan(towardsDown)) return std::nullopt;
    if (std::fabs(towardsLeft) >= rangeMove)
        return towardsLeft > 0 ? SwipeDirection::Left : SwipeDirection::Right;
    if (std::fabs(towardsDown) < rangeMove) return std::nullopt;
    return towardsDown > 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

SwipeDirection SwipeDetector::ForKey(ArrowKey key) {
    switch (key) {
        case ArrowKey::Up:
            return SwipeDirection::Up;
        case ArrowKey::Down:
            return SwipeDirection::Down;
        case ArrowKey::Left:
            return SwipeDirection::Left;
        case ArrowKey::Right:
            return SwipeDirection::Right;
    }
    return SwipeDirection::Up;
}

}  // namespace qb::g2048
