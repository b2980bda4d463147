#pragma once
// The setup screen's decoration: after a random wait it either jumps (odd whole seconds drawn) or turns
// (even), then waits again. Waits are drawn from [minSeconds, maxSeconds], never shorter than 6 and 12.
#include "platform/core/Random.h"

namespace qb::ludo {

class ScreenOrnament {
  public:
    enum class Trigger { None, Jump, Rotate };

    ScreenOrnament(Rng& rng, float minSeconds = 6, float maxSeconds = 12);
    // Advances the clock; answers the trigger that fires this step, if any.
    Trigger Update(float dt);
    float wait() const { return _wait; }
    float minSeconds() const { return _min; }
    float maxSeconds() const { return _max; }

  private:
    Rng& _rng;
    float _min, _max;
    float _wait;
    float _elapsed = 0;
};

}  // namespace qb::ludo
