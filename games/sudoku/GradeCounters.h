#pragma once
// How often the grader used each technique while solving a puzzle.
#include <array>
#include <string>

#include "games/sudoku/Strategy.h"

namespace qb::sudoku {

struct GradeCounters {
    int totalSteps = 0;
    int totalNakedSingles = 0;
    std::array<int, kStrategyCount> strategies{};  // indexed by Strategy

    int& operator[](Strategy s) { return strategies[static_cast<int>(s)]; }
    int operator[](Strategy s) const { return strategies[static_cast<int>(s)]; }

    // "totalSteps: 12\ntotalNakedSingles: 40\n..." in the grader's log order.
    std::string ToText() const;
};

}  // namespace qb::sudoku
