#include "games/checkers/Timer.h"

#include <charconv>

namespace qb::checkers {
namespace {

std::string TwoDigits(long value) {
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

// Fixed two decimals with a '.' whatever the process locale is.
std::string Spacing(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string Timer::Format(bool monospaced) const {
    const double elapsed = _elapsed > 0.0f ? _elapsed : 0.0;
    const long total = static_cast<long>(elapsed);
    const long seconds = total % 60;
    const long minutes = (total / 60) % 60;
    const long hours = (total / 3600) % 24;
    const std::string open = monospaced ? "<mspace=" + Spacing(_digitsSpacing) + "em>" : "";
    const std::string close = monospaced ? "</mspace>" : "";
    auto wrap = [&](long value) { return open + TwoDigits(value) + close; };
    std::string text = wrap(minutes) + ":" + wrap(seconds);
    return hours > 0 ? wrap(hours) + ":" + text : text;
}

std::string Timer::Text() const {
    return Format(true);
}
std::string Timer::PlainText() const {
    return Format(false);
}

}  // namespace qb::checkers
