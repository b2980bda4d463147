#pragma once
#include <optional>
#include <string>

namespace qb::sudoku {

// Shown where a time does not exist yet (no completion, so no best or average).
inline constexpr const char* kNoTimeText = "--:--";

// The shared clock text ("01:35"), or kNoTimeText when there is no time (a best or average before the
// first completion).
std::string FormatTime(std::optional<float> seconds);

}  // namespace qb::sudoku
