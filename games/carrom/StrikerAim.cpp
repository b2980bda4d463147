#include "games/carrom/StrikerAim.h"

#include <cmath>
#include <optional>

namespace qb::carrom {

float PullLength(Vec2 pull, const AimSettings& s) {
    return std::sqrt(pull.x * pull.x + pull.y * pull.y + s.cameraDepth * s.cameraDepth);
}

bool PullFires(Vec2 pull, const AimSettings& s) {
    return PullLength(pull, s) > s.minPull;
}

float PullPower(float pullLength, const AimSettings& s) {
    const float span = s.maxPull - s.minPull;
    if (std::fabs(span) < 1e-6f) return pullLength > s.minPull ? 1.0f : 0.0f;
    return (pullLength * s.forcePerUnit - s.forcePerUnit * s.minPull) / span;
}

bool GrabsStriker(Vec2 pointer, Vec2 striker, const AimSettings& s) {
    return (pointer - striker).Length() < s.grabRadius + BoardSpec::kStrikerRadius;
}

namespace {

// Walks one way from x, hopping over each coin met, until clear; none when it leaves the range.
std::optional<float> Walk(const CarromBoard& board, float x, float y, int direction) {
    const float s = BoardSpec::kStrikerRadius;
    for (int hops = 0; hops < 64; ++hops) {
        if (x > BoardSpec::kSliderHalf + 1e-4f || x < -BoardSpec::kSliderHalf - 1e-4f) return std::nullopt;
        const auto overlap = board.FirstOverlap({x, y}, s);
        if (!overlap) return x;
        x = overlap->centre.x + static_cast<float>(direction) * (s + overlap->radius + 1e-3f);
    }
    return std::nullopt;
}

}  // namespace

float PlaceClear(const CarromBoard& board, float x, float y, int direction) {
    if (!board.FirstOverlap({x, y}, BoardSpec::kStrikerRadius)) return x;
    if (direction != 0) return Walk(board, x, y, direction > 0 ? 1 : -1).value_or(x);
    if (auto right = Walk(board, x, y, 1)) return *right;
    return Walk(board, x, y, -1).value_or(x);
}

}  // namespace qb::carrom
