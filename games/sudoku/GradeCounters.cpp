#include "games/sudoku/GradeCounters.h"

namespace qb::sudoku {

std::string GradeCounters::ToText() const {
    std::string out = "totalSteps: " + std::to_string(totalSteps) + "\n";
    out += "totalNakedSingles: " + std::to_string(totalNakedSingles) + "\n";
    for (int i = 0; i < kStrategyCount; ++i)
        out += std::string(StrategyCounterName(i)) + ": " + std::to_string(strategies[i]) + "\n";
    return out;
}

}  // namespace qb::sudoku
