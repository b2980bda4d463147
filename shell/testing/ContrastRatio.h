#pragma once
// The contrast ratio of two colours as readability guidelines define it (1 to 21; 4.5 is the usual floor
// for body text), for tests that keep text readable on its fills.
#include <algorithm>
#include <cmath>

#include "platform/core/Geometry.h"

namespace qb::testing {

inline float RelativeLuminance(Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

inline float Contrast(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace qb::testing
