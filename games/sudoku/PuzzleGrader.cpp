#include "games/sudoku/PuzzleGrader.h"

#include <algorithm>

#include "games/sudoku/Techniques.h"
#include "platform/core/Log.h"

namespace qb::sudoku {

int PuzzleGrader::TryStrategy(int index, WorkingBoard& board, Rng& rng) const {
    switch (static_cast<Strategy>(index)) {
        case Strategy::HiddenSingles:
            return Techniques::HiddenSingles(board);
        case Strategy::NakedPairs:
            return Techniques::NakedGroups(board, 2);
        case Strategy::NakedTriples:
            return Techniques::NakedGroups(board, 3);
        case Strategy::HiddenPairs:
            return Techniques::HiddenGroups(board, 2);
        case Strategy::HiddenTriples:
            return Techniques::HiddenGroups(board, 3);
        case Strategy::NakedQuads:
            return Techniques::NakedGroups(board, 4);
        case Strategy::HiddenQuads:
            return Techniques::HiddenGroups(board, 4);
        case Strategy::PointingPairs:
            return Techniques::PointingPairs(board);
        case Strategy::BoxLineReductions:
            return Techniques::BoxLineReductions(board);
        case Strategy::RandomPlacements:
            return Techniques::RandomPlacement(board, rng);
    }
    return 0;
}

GradeResult PuzzleGrader::Grade(WorkingBoard& board, Rng& rng, const std::function<bool()>& stopping,
                                bool printLogs) const {
    GradeResult result;
    GradeCounters& counters = result.counters;
    counters.totalSteps = 1;
    const bool anyRejected = std::any_of(_rejected.begin(), _rejected.end(), [](bool b) { return b; });

    auto reject = [&](const char* reason) {
        result.reason = reason;
        if (printLogs) Log::Info(reason);
        return result;
    };

    while (!board.IsSolved()) {
        if (stopping && stopping()) {
            result.reason = kStopped;
            return result;
        }
        bool progress = false;
        if (int placed = Techniques::NakedSingles(board); placed > 0) {
            counters.totalNakedSingles += placed;
            progress = true;
        } else {
            for (Strategy strategy : kStrategiesEasiestFirst) {
                const int i = static_cast<int>(strategy);
                if (_rejected[i]) continue;
                if (strategy == Strategy::RandomPlacements && anyRejected) continue;
                if (int made = TryStrategy(i, board, rng); made > 0) {
                    counters.strategies[i] += made;
                    if (StrategyRank(i) > StrategyRank(result.hardest)) result.hardest = i;
                    progress = true;
                    break;
                }
            }
        }
        if (!progress) return reject(kRejectedNeeded);
        ++counters.totalSteps;
    }

    bool anyRequired = false;
    for (int i = 0; i < kStrategyCount; ++i) {
        if (_rejected[i] || !_required[i]) continue;
        anyRequired = true;
        if (counters.strategies[i] >= 1) {
            anyRequired = false;
            break;
        }
    }
    if (anyRequired) return reject(kRequiredUnused);

    result.accepted = true;
    if (printLogs) Log::Info("Grading puzzle:\n" + counters.ToText());
    return result;
}

}  // namespace qb::sudoku
