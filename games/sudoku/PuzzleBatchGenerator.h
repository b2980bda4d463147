#pragma once
// Makes many puzzles at once, one SudokuCreatorWorker per core. With a base seed, puzzle k uses seed
// base + k, so a batch is repeatable (given no restart time-out) whatever the number of threads.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/sudoku/SudokuCreatorWorker.h"

namespace qb::sudoku {

struct GeneratedPuzzle {
    int seed = 0;
    int attempts = 0;
    std::string line;  // the puzzle-file line
    int clues = 0;
    GradeCounters counters;
};

struct BatchResult {
    std::vector<GeneratedPuzzle> puzzles;  // in puzzle order
    std::string error;                     // set when a worker failed or the time limit ran out
};

class PuzzleBatchGenerator {
  public:
    using OnProgress = std::function<void(int done, int total)>;

    // threads <= 0 uses every core; timeLimitSeconds <= 0 means no limit.
    static BatchResult Generate(const SudokuCreatorSettings& settings, int count, int baseSeed, int threads,
                                double timeLimitSeconds = 0, const OnProgress& onProgress = {});
};

}  // namespace qb::sudoku
