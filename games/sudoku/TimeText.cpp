#include "games/sudoku/TimeText.h"

#include <cmath>
#include <cstdio>

namespace qb::sudoku {

std::string FormatTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const long long whole = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

std::string FormatTime(std::optional<float> seconds) {
    return seconds ? FormatTime(*seconds) : kNoTimeText;
}

}  // namespace qb::sudoku
