#pragma once
// Turning pointer travel and keys into swipes. Positions are screen pixels with y growing upwards, as
// touches are reported; a screen whose pixels grow downwards converts with FromTopDown first. The
// threshold is in screen pixels, not canvas units, so it feels the same on every device.
#include <optional>

#include "games/g2048/SwipeDirection.h"
#include "games/g2048/Vector2.h"

namespace qb::g2048 {

enum class ArrowKey { Up, Down, Left, Right };

class SwipeDetector {
  public:
    static constexpr float kRangeMove = 50.0f;

    // Horizontal wins when both distances reach the threshold.
    static std::optional<SwipeDirection> Detect(Vector2 began, Vector2 current, float rangeMove = kRangeMove);
    static SwipeDirection ForKey(ArrowKey key);
    static Vector2 FromTopDown(Vector2 pixel, float screenHeight) {
        return {pixel.x, screenHeight - pixel.y};
    }
};

}  // namespace qb::g2048
