#pragma once
// The logical solving steps the grader uses. Each returns how many times it made progress (a number
// placed, or a group or line that removed at least one candidate) in one sweep over the board.
#include "games/sudoku/WorkingBoard.h"
#include "platform/core/Random.h"

namespace qb::sudoku {

class Techniques {
  public:
    // Scan row by row; an empty cell with exactly one candidate receives it, which can turn later
    // cells of the same pass into singles.
    static int NakedSingles(WorkingBoard& board);
    static int HiddenSingles(WorkingBoard& board);
    // n = 2, 3, 4
    static int NakedGroups(WorkingBoard& board, int n);
    static int HiddenGroups(WorkingBoard& board, int n);
    static int PointingPairs(WorkingBoard& board);
    static int BoxLineReductions(WorkingBoard& board);
    // Reveals the solution of one of the most constrained empty cells (not a guess).
    static int RandomPlacement(WorkingBoard& board, Rng& rng);
};

}  // namespace qb::sudoku
