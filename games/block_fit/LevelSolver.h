#pragma once
// Proves a level solvable: an exact cover of the board's Normal cells by the level's shapes, each moved
// as the board allows (no turning), found by depth-first search from the first empty cell with the
// largest shapes tried first, so it searches rather than replaying the file's own reading order. Shapes
// of the same form are tried once per cell, so repeated pieces do not multiply the search.
#include <cstdint>
#include <optional>
#include <vector>

#include "games/block_fit/LevelData.h"

namespace qb::block_fit {

struct SolveResult {
    enum class Status { Solved, NoSolution, GaveUp, Invalid };
    Status status = Status::Invalid;
    std::vector<CellPos> anchors;  // per shape, where its anchor lies (Solved only)
    std::int64_t nodes = 0;        // placements tried
};

class LevelSolver {
  public:
    static constexpr std::int64_t kDefaultNodeLimit = 5'000'000;
    static SolveResult Solve(const LevelData& level, std::int64_t nodeLimit = kDefaultNodeLimit);
};

}  // namespace qb::block_fit
