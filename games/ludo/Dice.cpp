#include "games/ludo/Dice.h"

namespace qb::ludo {

const std::array<int, Dice::kBagSize>& Dice::Faces() {
    static const std::array<int, kBagSize> faces = [] {
        std::array<int, kBagSize> f{};
        std::size_t i = 0;
        for (int k = 0; k < 6; ++k) f[i++] = 6;
        for (int k = 0; k < 4; ++k) {
            f[i++] = 3;
            f[i++] = 4;
        }
        for (int k = 0; k < 2; ++k) {
            f[i++] = 1;
            f[i++] = 2;
            f[i++] = 5;
        }
        return f;
    }();
    return faces;
}

int Dice::Draw() {
    if (!_forced.empty()) {
        const int n = _forced.front();
        _forced.pop_front();
        return n;
    }
    return Faces()[static_cast<std::size_t>(_rng.Next(0, kBagSize))];
}

bool Dice::Roll() {
    if (_rolling) return false;
    _rolling = true;
    _elapsed = 0;
    _number = 0;
    return true;
}

void Dice::Update(float dt) {
    if (!_rolling) return;
    _elapsed += dt;
    if (_elapsed < kRollSeconds) return;
    _rolling = false;
    _number = Draw();
    if (onDiceRolled) onDiceRolled(_number);
}

void Dice::Reset() {
    _tappable = _rolling = false;
    _elapsed = 0;
    _number = 0;
}

}  // namespace qb::ludo
