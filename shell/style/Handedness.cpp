#include "shell/style/Handedness.h"

namespace qb::style {

namespace {
bool gLeftHanded = false;
}

bool LeftHanded() {
    return gLeftHanded;
}

void SetLeftHanded(bool leftHanded) {
    gLeftHanded = leftHanded;
}

float HandX(float x) {
    return gLeftHanded ? 1080 - x : x;
}

}  // namespace qb::style
