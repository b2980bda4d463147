#include "games/sudoku/PuzzleBatchGenerator.h"

#include <chrono>
#include <memory>
#include <thread>

#include "games/sudoku/PuzzleFile.h"
#include "games/sudoku/WorkerPoller.h"

namespace qb::sudoku {

BatchResult PuzzleBatchGenerator::Generate(const SudokuCreatorSettings& settings, int count, int baseSeed,
                                           int threads, double timeLimitSeconds,
                                           const OnProgress& onProgress) {
    BatchResult out;
    if (count <= 0) return out;
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::vector<std::optional<GeneratedPuzzle>> slots(count);
    int next = 0, done = 0;
    WorkerPoller poller;
    Stopwatch clock;
    clock.Restart();

    while (done < count && out.error.empty()) {
        while (next < count && static_cast<int>(poller.Count()) < threads) {
            SudokuCreatorSettings one = settings;
            one.Seed = baseSeed > 0 ? baseSeed + next : 0;
            const int slot = next++;
            poller.Add(std::make_unique<SudokuCreatorWorker>(one), [&, slot](Worker& worker) {
                auto result = static_cast<SudokuCreatorWorker&>(worker).TakeResult();
                if (!result || !result->success) {
                    if (out.error.empty())
                        out.error =
                            result && !result->error.empty() ? result->error : "a worker stopped early";
                    return;
                }
                GeneratedPuzzle puzzle;
                puzzle.seed = result->seed;
                puzzle.attempts = result->attempts;
                puzzle.counters = result->counters;
                const auto& board = result->board;
                puzzle.line = PuzzleFile::FormatLine(result->seed, board.boxRows(), board.boxCols(),
                                                     board.solvedState(), board.unSolvedState());
                for (int n : board.unSolvedState()) puzzle.clues += n != -1;
                slots[slot] = std::move(puzzle);
                ++done;
                if (onProgress) onProgress(done, count);
            });
        }
        if (poller.Update() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (timeLimitSeconds > 0 && clock.ElapsedSeconds() > timeLimitSeconds && out.error.empty())
            out.error = "time limit of " + std::to_string(timeLimitSeconds) + " s reached after " +
                        std::to_string(done) + " puzzles";
    }
    poller.StopAll();
    for (auto& slot : slots)
        if (slot) out.puzzles.push_back(std::move(*slot));
    return out;
}

}  // namespace qb::sudoku
