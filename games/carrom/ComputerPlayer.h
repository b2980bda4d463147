#pragma once
// The computer's shot: a coin of its own colour or the red, a pocket, and the place on its baseline from
// which a straight shot sends the coin there; a harder computer hits harder.
#include <optional>

#include "games/carrom/CarromBoard.h"
#include "games/carrom/CarromRules.h"
#include "games/carrom/StrikerAim.h"
#include "platform/core/Random.h"

namespace qb::carrom {

struct ShotPlan {
    int coinId = -1;
    Vec2 pocket;
    float x = 0;  // the striker's place on the baseline
};

struct ComputerShot {
    float x = 0;  // where the striker goes
    Vec2 force;   // the flick
    std::optional<ShotPlan> plan;
    bool straight = false;  // the plan passed the straight-shot test
};

struct FactorRange {
    float min, max;
};
// The shot vector's multiplier by strength: 0 easy, 1 medium, 2 hard.
FactorRange DifficultyFactor(int difficulty);

// The crossing of the pocket-coin line with the side's baseline, beyond the coin as seen from the pocket,
// when it lies in the slider's range and the line from the pocket meets no coin but this one.
std::optional<float> StraightShotX(const CarromBoard& board, Vec2 coin, Vec2 pocket, Side side);
// The first (coin, pocket) pair in order that allows a straight shot.
std::optional<ShotPlan> FindStraightShot(const CarromBoard& board, Side side);
ComputerShot ChooseShot(const CarromBoard& board, Side side, int difficulty, Rng& rng,
                        const AimSettings& aim = {});

}  // namespace qb::carrom
