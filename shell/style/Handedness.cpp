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

}  // namespace qb::style
