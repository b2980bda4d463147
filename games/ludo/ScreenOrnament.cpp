/*
 * Accumulates frame time and, once the wait runs out, draws the next wait and takes the trigger
 * from it.
 */
#include "games/ludo/ScreenOrnament.h"

#include <algorithm>

namespace qb::ludo {

ScreenOrnament::ScreenOrnament(Rng& rng, float minSeconds, float maxSeconds)
    : _rng(rng), _min(std::max(minSeconds, 6.0f)), _max(std::max(maxSeconds, 12.0f)), _wait(_max) {}

ScreenOrnament::Trigger ScreenOrnament::Update(float dt) {
    _elapsed += dt;
    if (_elapsed < _wait) return Trigger::None;
    _wait = _min + static_cast<float>(_rng.NextDouble()) * (_max - _min);
    _elapsed = 0;
    // A new wait of 7.9 truncates to 7, so it jumps.
    return static_cast<int>(_wait) % 2 == 1 ? Trigger::Jump : Trigger::Rotate;
}

}  // namespace qb::ludo
