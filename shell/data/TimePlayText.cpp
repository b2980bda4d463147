#include "shell/data/TimePlayText.h"

#include <charconv>
#include <optional>

namespace qb {

namespace {

std::string_view Trim(std::string_view s) {
    const char* space = " \t\r\n";
    std::size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

std::optional<int> ParseInt(std::string_view s) {
    s = Trim(s);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::map<int, int> TimePlayText::Parse(std::string_view text) {
    std::map<int, int> result;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t bar = text.find('|', start);
        std::string_view piece = text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        start = bar == std::string_view::npos ? text.size() + 1 : bar + 1;

        std::size_t colon = piece.find(':');
        if (Trim(piece).empty() || colon == std::string_view::npos) continue;
        std::string_view second = piece.substr(colon + 1);
        second = second.substr(0, second.find(':'));  // anything after a second ':' is not part of the pair
        std::optional<int> hour = ParseInt(piece.substr(0, colon));
        std::optional<int> count = ParseInt(second);
        if (!hour || !count || *hour < 0 || *hour > 23 || *count < 0) continue;
        result[*hour] = *count;
    }
    return result;
}

std::string TimePlayText::Format(const std::map<int, int>& timePlay) {
    std::string text;
    for (const auto& [hour, count] : timePlay) {
        if (!text.empty()) text += '|';
        text += std::to_string(hour) + ':' + std::to_string(count);
    }
    return text;
}

}  // namespace qb
