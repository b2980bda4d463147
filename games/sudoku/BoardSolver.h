#pragma once
// Depth-first search over a WorkingBoard: the most constrained empty cell first, a naked-single pass
// after every trial placement, and undo frames to take placements back. Used both to fill a board and,
// stopped at the second solution, to test that a puzzle has exactly one.
#include <functional>

#include "games/sudoku/Stopwatch.h"
#include "games/sudoku/WorkingBoard.h"
#include "platform/core/Random.h"

namespace qb::sudoku {

enum class SolveBoardResult {
    Success = 0,
    Fail = 1,     // no solution on this branch
    FailAll = 2,  // stop: stopping, time-out, or a second solution when uniqueness is asked
};

class BoardSolver {
  public:
    using StopCheck = std::function<bool()>;

    BoardSolver(WorkingBoard& board, Rng& rng, StopCheck stopping = {});
    // A fill attempt that runs past `seconds` on `watch` gives up (0 = no limit).
    void SetTimeout(double seconds, const Stopwatch* watch);

    // Without onlyOneSolution the first solution is kept on the board (its frames stay on the undo
    // stack). With it the board is left as on entry and Success means exactly one solution.
    SolveBoardResult SolveBoard(bool canTimeout, bool onlyOneSolution);

    // Search nodes visited since construction (for diagnostics and benchmarks).
    long long Nodes() const { return _nodes; }

  private:
    WorkingBoard& _board;
    Rng& _rng;
    StopCheck _stopping;
    double _timeout = 0;
    const Stopwatch* _watch = nullptr;
    long long _nodes = 0;
    std::vector<int> _scratch;
};

}  // namespace qb::sudoku
