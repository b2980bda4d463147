#pragma once
// Solves a puzzle the way a person would, with naked singles and the techniques that are not rejected,
// and accepts it only when that succeeds (and, if some are required, one of them was used).
#include <functional>
#include <string>

#include "games/sudoku/GradeCounters.h"
#include "games/sudoku/Strategy.h"
#include "games/sudoku/WorkingBoard.h"
#include "platform/core/Random.h"

namespace qb::sudoku {

struct GradeResult {
    bool accepted = false;
    GradeCounters counters;
    std::string reason;  // why it was rejected, empty when accepted
    int hardest = -1;    // the hardest technique used (a Strategy index), -1 for naked singles only
};

class PuzzleGrader {
  public:
    static constexpr const char* kRejectedNeeded =
        "Rejecting because a rejected strategy was needed to solve the puzzle";
    static constexpr const char* kRequiredUnused = "Rejecting because a required strategy was not used";
    static constexpr const char* kStopped = "Stopped while grading";

    PuzzleGrader(StrategyFlags rejected, StrategyFlags required) : _rejected(rejected), _required(required) {}

    // Works on the board's current numbers (the puzzle) and leaves it solved as far as it got. Random
    // placement reads the board's solvedState.
    GradeResult Grade(WorkingBoard& board, Rng& rng, const std::function<bool()>& stopping = {},
                      bool printLogs = false) const;

  private:
    int TryStrategy(int index, WorkingBoard& board, Rng& rng) const;

    StrategyFlags _rejected;
    StrategyFlags _required;
};

}  // namespace qb::sudoku
