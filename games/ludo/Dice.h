#pragma once
// The die: a bag of twenty faces (six 6s, four each of 3 and 4, two each of 1, 2 and 5), one drawn
// uniformly per roll, half a second after the roll starts.
#include <array>
#include <deque>
#include <functional>

#include "platform/core/Random.h"

namespace qb::ludo {

class Dice {
  public:
    static constexpr float kRollSeconds = 0.5f;
    static constexpr int kBagSize = 20;

    explicit Dice(Rng& rng) : _rng(rng) {}

    static const std::array<int, kBagSize>& Faces();
    int Draw();
    // The next rolls, ahead of the bag (tests and the support tool).
    void Force(std::initializer_list<int> rolls) { _forced.insert(_forced.end(), rolls); }

    bool tappable() const { return _tappable; }
    void SetTappable(bool on) { _tappable = on; }
    bool rolling() const { return _rolling; }
    int number() const { return _number; }  // 0 while rolling or before the first roll
    float rollElapsed() const { return _elapsed; }

    // A tap (when tappable) or the computer's request; ignored while a roll is under way.
    bool Roll();
    void Tap() {
        if (_tappable) Roll();
    }
    void Update(float dt);
    void Reset();
    // A resumed turn's die, standing on a number already rolled.
    void Show(int number) {
        _rolling = false;
        _number = number;
    }

    std::function<void(int)> onDiceRolled;

  private:
    Rng& _rng;
    bool _tappable = false;
    bool _rolling = false;
    float _elapsed = 0;
    int _number = 0;
    std::deque<int> _forced;
};

}  // namespace qb::ludo
