#include "shell/widgets/Rotate.h"

#include <cmath>

#include "platform/core/Time.h"

namespace qb {

void Rotate::Start() {
    _rotate = {0, 0, rotateSpeed};
}

void Rotate::Update() {
    // Kept within one turn so the angle never loses precision on a long-running screen.
    rotation = std::fmod(rotation + _rotate[2] * Time::smoothDeltaTime(), 360.0f);
}

}  // namespace qb
