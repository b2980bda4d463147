#include "games/carrom/ComputerPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qb::carrom {
namespace {

bool IsTarget(const Coin& c, Side side) {
    return c.onBoard && (c.kind == CoinKind::Red || c.kind == OwnColour(side));
}

float Uniform(Rng& rng, float min, float max) {
    return min + (max - min) * static_cast<float>(rng.NextDouble());
}

}  // namespace

FactorRange DifficultyFactor(int difficulty) {
    switch (difficulty) {
        case 0: return {0.8f, 1.15f};
        case 2: return {1.5f, 1.85f};
        default: return {1.2f, 1.45f};
    }
}

std::optional<float> StraightShotX(const CarromBoard& board, Vec2 coin, Vec2 pocket, Side side) {
    const float y = BaselineY(side);
    const Vec2 d = coin - pocket;
    if (std::fabs(d.y) < 1e-6f) return std::nullopt;
    const float t = (y - pocket.y) / d.y;
    // The striker must lie beyond the coin, or it would knock the coin away from the pocket.
    if (t <= 1.0f) return std::nullopt;
    const float x = pocket.x + d.x * t;
    if (x < -BoardSpec::kSliderHalf || x > BoardSpec::kSliderHalf) return std::nullopt;
    if (board.CountOnLine(pocket, {x, y}) > 1) return std::nullopt;
    return x;
}

std::optional<ShotPlan> FindStraightShot(const CarromBoard& board, Side side) {
    for (const Coin& c : board.coins()) {
        if (!IsTarget(c, side)) continue;
        for (Vec2 pocket : CarromBoard::Pockets())
            if (auto x = StraightShotX(board, c.position, pocket, side)) return ShotPlan{c.id, pocket, *x};
    }
    return std::nullopt;
}

ComputerShot ChooseShot(const CarromBoard& board, Side side, int difficulty, Rng& rng, const AimSettings& aim) {
    const float y = BaselineY(side);
    const float half = BoardSpec::kSliderHalf;
    ComputerShot shot;
    shot.plan = FindStraightShot(board, side);
    shot.straight = shot.plan.has_value();
    if (!shot.plan) {
        std::vector<int> targets;
        for (const Coin& c : board.coins())
            if (IsTarget(c, side)) targets.push_back(c.id);
        if (!targets.empty()) {
            const auto pockets = CarromBoard::Pockets();
            ShotPlan plan;
            plan.coinId = targets[static_cast<std::size_t>(rng.Next(static_cast<int>(targets.size())))];
            plan.pocket = pockets[static_cast<std::size_t>(rng.Next(static_cast<int>(pockets.size())))];
            plan.x = Uniform(rng, -half, half);
            shot.plan = plan;
        }
    }
    if (shot.plan) {
        // Clear of coins, so the flick never starts inside one.
        shot.x = PlaceClear(board, std::clamp(shot.plan->x, -half, half), y, 0);
        const Vec2 coin = board.coins()[static_cast<std::size_t>(shot.plan->coinId)].position;
        const FactorRange f = DifficultyFactor(difficulty);
        shot.force = ShotForce((coin - Vec2{shot.x, y}) * Uniform(rng, f.min, f.max), aim);
        return shot;
    }
    shot.x = PlaceClear(board, Uniform(rng, -half, half), y, 0);
    const Vec2 point{Uniform(rng, -half, half), 0};
    shot.force = ShotForce(point - Vec2{shot.x, y}, aim);
    return shot;
}

}  // namespace qb::carrom
