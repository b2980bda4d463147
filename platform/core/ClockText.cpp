#include "platform/core/ClockText.h"

#include <cmath>
#include <cstdio>

namespace qb {

std::string ClockText(double seconds, bool twoDigitMinutes) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const long long whole = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, twoDigitMinutes ? "%02lld:%02lld" : "%lld:%02lld", whole / 60,
                  whole % 60);
    return text;
}

}  // namespace qb
