#pragma once
#include <optional>
#include <string>

namespace qb::sudoku {

// Shown where a time does not exist yet (no completion, so no best or average).
inline constexpr const char* kNoTimeText = "--:--";

// Whole minutes and seconds, each with at least two digits: 95 s -> "01:35".
std::string FormatTime(float seconds);
// kNoTimeText when there is no time (a best or average before the first completion).
std::string FormatTime(std::optional<float> seconds);

}  // namespace qb::sudoku
