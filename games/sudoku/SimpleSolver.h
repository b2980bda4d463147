#pragma once
// A deliberately plain backtracking solver, sharing no code with the generator's search, so that the
// validator's "exactly one solution" is an independent check.
#include <vector>

namespace qb::sudoku {

class SimpleSolver {
  public:
    // Counts solutions of `grid` (row-major, 0-based, -1 empty) up to `limit`. When `firstSolution` is
    // given it receives the first solution found. Returns 0 for a bad shape or an inconsistent grid.
    static int CountSolutions(int boxRows, int boxCols, const std::vector<int>& grid, int limit = 2,
                              std::vector<int>* firstSolution = nullptr);
    // The givens alone: the right size, numbers in range, no number twice in a row, column or box.
    static bool GivensAreConsistent(int boxRows, int boxCols, const std::vector<int>& grid);
};

}  // namespace qb::sudoku
