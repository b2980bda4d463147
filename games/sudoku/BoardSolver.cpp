#include "games/sudoku/BoardSolver.h"

#include <bit>

#include "games/sudoku/Techniques.h"

namespace qb::sudoku {

BoardSolver::BoardSolver(WorkingBoard& board, Rng& rng, StopCheck stopping)
    : _board(board), _rng(rng), _stopping(std::move(stopping)) {}

void BoardSolver::SetTimeout(double seconds, const Stopwatch* watch) {
    _timeout = seconds;
    _watch = watch;
}

SolveBoardResult BoardSolver::SolveBoard(bool canTimeout, bool onlyOneSolution) {
    ++_nodes;
    if (_stopping && _stopping()) return SolveBoardResult::FailAll;
    if (canTimeout && _timeout > 0 && _watch && _watch->ElapsedSeconds() >= _timeout)
        return SolveBoardResult::FailAll;

    int fewest = _board.size() + 1;
    _scratch.clear();
    for (int i = 0; i < _board.CellCount(); ++i) {
        const auto& cell = _board.CellAt(i);
        if (cell.HasNumber()) continue;
        if (cell.possibleNumbersCount == 0) return SolveBoardResult::Fail;
        if (cell.possibleNumbersCount < fewest) {
            fewest = cell.possibleNumbersCount;
            _scratch.clear();
        }
        if (cell.possibleNumbersCount == fewest) _scratch.push_back(i);
    }
    if (_scratch.empty()) return SolveBoardResult::Success;

    const int index = _scratch[_rng.Next(0, static_cast<int>(_scratch.size()))];
    // The scratch list is reused by the recursion, so keep what this node needs.
    const std::uint64_t candidates = _board.CellAt(index).possibleNumbers;
    bool found = false;
    for (std::uint64_t bits = candidates; bits; bits &= bits - 1) {
        _board.BeginUndo();
        _board.SetNumberAt(index, std::countr_zero(bits));
        Techniques::NakedSingles(_board);
        const SolveBoardResult result = SolveBoard(canTimeout, onlyOneSolution);
        if (result == SolveBoardResult::Success) {
            if (!onlyOneSolution) return SolveBoardResult::Success;
            _board.EndUndo();
            if (found) return SolveBoardResult::FailAll;
            found = true;
        } else {
            _board.EndUndo();
            if (result == SolveBoardResult::FailAll) return SolveBoardResult::FailAll;
        }
    }
    return found ? SolveBoardResult::Success : SolveBoardResult::Fail;
}

}  // namespace qb::sudoku
