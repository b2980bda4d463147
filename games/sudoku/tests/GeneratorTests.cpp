/*
 * Checks puzzle creation from the outside in: the worker that makes puzzles from a seed, the
 * grader that solves them by technique, the solver that tests uniqueness, and the WorkingBoard
 * they work on. Create runs one whole worker job, and PuzzleFrom builds a board with a known
 * solution for tests that need exact open cells. Numbers are file numbers from 0, with -1 for an
 * empty cell. Random choices come from fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/sudoku/BoardSolver.h"
#include "games/sudoku/PuzzleGrader.h"
#include "games/sudoku/SimpleSolver.h"
#include "games/sudoku/SudokuCreatorWorker.h"
#include "platform/core/Log.h"

namespace qb::sudoku {
namespace {

// Join has to come before TakeResult, so that the worker has finished and its result is there. A
// missing result is reported as a test failure, and the caller then gets a default result instead
// of reading an empty optional.
SudokuCreatorResult Create(SudokuCreatorSettings settings) {
    SudokuCreatorWorker worker(settings);
    worker.StartWorker();
    worker.Join();
    auto result = worker.TakeResult();
    EXPECT_TRUE(result.has_value());
    return result ? std::move(*result) : SudokuCreatorResult{};
}

// Sets just the size, the clue count and the seed; the other settings keep their defaults until a
// test changes them.
SudokuCreatorSettings Settings(int boxRows, int boxCols, int clues, int seed) {
    SudokuCreatorSettings s;
    s.BoxRows = boxRows;
    s.BoxCols = boxCols;
    s.DesiredNumClues = clues;
    s.Seed = seed;
    return s;
}

// A valid 9 x 9 solution: row r is shifted by 3 r + r / 3.
std::vector<int> PatternSolution() {
    std::vector<int> grid(81);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) grid[r * 9 + c] = (r * 3 + r / 3 + c) % 9;
    return grid;
}

// The solution with the listed cells emptied, loaded on a board that knows its solution.
WorkingBoard PuzzleFrom(const std::vector<int>& solution, const std::vector<int>& emptied) {
    WorkingBoard board;
    // The board needs its size before it can take numbers. The solution is stored apart from them,
    // so emptied cells stay empty while the grader can still look up what belongs there.
    board.Init(3, 3);
    std::vector<int> puzzle = solution;
    for (int i : emptied) puzzle[i] = -1;
    board.LoadNumbers(puzzle);
    board.SetSolvedState(solution);
    return board;
}

TEST(SudokuCreatorWorker, SameSeedGivesSamePuzzleAndAnotherSeedAnother) {
    auto a = Create(Settings(3, 3, 28, 42));
    auto b = Create(Settings(3, 3, 28, 42));
    auto c = Create(Settings(3, 3, 28, 43));
    ASSERT_TRUE(a.success && b.success && c.success);
    EXPECT_EQ(a.board.solvedState(), b.board.solvedState());
    EXPECT_EQ(a.board.unSolvedState(), b.board.unSolvedState());
    EXPECT_EQ(a.seed, 42);
    EXPECT_NE(a.board.unSolvedState(), c.board.unSolvedState());
}

TEST(SudokuCreatorWorker, PuzzlesHaveOneSolutionThatIsTheirOwn) {
    struct Case {
        int boxRows, boxCols, clues;
    };
    // Besides the usual 3 x 3 boxes this covers oblong ones in both directions. Boxes of 2 x 4
    // make an 8 x 8 board, so 20 of its 64 cells are asked for as clues.
    for (Case k : {Case{3, 3, 26}, Case{2, 3, 12}, Case{3, 2, 12}, Case{2, 2, 5}, Case{2, 4, 20}}) {
        auto result = Create(Settings(k.boxRows, k.boxCols, k.clues, 7));
        ASSERT_TRUE(result.success) << k.boxRows << "x" << k.boxCols;
        std::vector<int> only;
        // Counting up to 2 is enough: a result of 1 means the search found no second solution. The
        // one it found must be the solution stored with the puzzle.
        EXPECT_EQ(SimpleSolver::CountSolutions(k.boxRows, k.boxCols, result.board.unSolvedState(), 2, &only),
                  1);
        EXPECT_EQ(only, result.board.solvedState());
    }
}

TEST(SudokuCreatorWorker, InitialNumbersOfTwoByThreeBoxesGoToColumns031425) {
    WorkingBoard board;
    ASSERT_TRUE(board.Init(2, 3));
    Rng rng(5);
    SudokuCreatorWorker::PlaceInitialNumbers(board, rng);
    // With boxes of 2 rows and 3 columns, rows 0 and 1 use columns 0 and 3, which lie in the two
    // top boxes; rows 2 and 3 use columns 1 and 4, and rows 4 and 5 use columns 2 and 5. Every
    // row, column and box therefore gets exactly one number, and these cannot clash.
    const int expectedCols[] = {0, 3, 1, 4, 2, 5};
    std::set<int> numbers, boxes;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 6; ++col) {
            const auto& cell = board.GetCell(row, col);
            EXPECT_EQ(cell.HasNumber(), col == expectedCols[row]) << row << "," << col;
            if (cell.HasNumber()) {
                numbers.insert(cell.number);
                boxes.insert(cell.boxIndex);
            }
        }
    }
    EXPECT_EQ(numbers.size(), 6u);
    EXPECT_EQ(boxes.size(), 6u);
}

TEST(SudokuCreatorWorker, DesiredCluesAreClamped) {
    // The 6 x 6 board has 36 cells, so a wish for 1000 clues leaves all of them filled.
    auto all = Create(Settings(2, 3, 1000, 3));
    ASSERT_TRUE(all.success);
    EXPECT_EQ(all.board.unSolvedState(), all.board.solvedState());  // nothing removed

    // A negative wish removes as many numbers as the worker can, but the puzzle still keeps some
    // clues.
    auto fewest = Create(Settings(2, 3, -5, 3));
    ASSERT_TRUE(fewest.success);
    int clues = 0;
    for (int n : fewest.board.unSolvedState()) clues += n != -1;
    EXPECT_GT(clues, 0);
    EXPECT_LT(clues, 36);
}

TEST(SudokuCreatorWorker, BadBoxSizeIsRefusedWithAnError) {
    // A size of 0, a negative size and boxes of 9 x 9, which would make a board of 81 x 81.
    for (auto [rows, cols] : {std::pair{0, 3}, {3, -1}, {9, 9}}) {
        SudokuCreatorWorker worker(Settings(rows, cols, 10, 1));
        worker.StartWorker();
        worker.Join();
        EXPECT_TRUE(worker.Stopped());
        ASSERT_TRUE(worker.Error().has_value()) << rows << "x" << cols;
        // A refused job still ends with a result, so a caller that waits for one gets success
        // false and an error text instead of nothing.
        auto result = worker.TakeResult();
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->success);
        EXPECT_FALSE(result->error.empty());
    }
}

TEST(SudokuCreatorWorker, RequiredTechniqueIsUsedInEveryAcceptedPuzzle) {
    SudokuCreatorSettings s = Settings(3, 3, 24, 11);
    // Without random placements the puzzle has to be solvable by technique alone, and hidden pairs
    // must be needed at least once on the way.
    s.ForceNumClues = true;
    s.RejectedStrategies[static_cast<int>(Strategy::RandomPlacements)] = true;
    s.RequiredStrategies[static_cast<int>(Strategy::HiddenPairs)] = true;
    auto result = Create(s);
    ASSERT_TRUE(result.success);
    EXPECT_GE(result.counters[Strategy::HiddenPairs], 1);
    EXPECT_GT(result.attempts, 1);  // hidden pairs are rare, so some boards were thrown away
}

TEST(PuzzleGrader, NakedSinglesOnlyPuzzleIsAcceptedWithOtherCountersZero) {
    // Five cells in different rows, columns and boxes: each is a naked single.
    WorkingBoard board = PuzzleFrom(PatternSolution(), {0, 12, 24, 28, 40});
    StrategyFlags none{};
    Rng rng(1);
    GradeResult result = PuzzleGrader(none, none).Grade(board, rng);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.counters.totalNakedSingles, 5);
    // One open cell also gives 2 steps in the logging test below, so steps are not a count of
    // placed numbers.
    EXPECT_EQ(result.counters.totalSteps, 2);
    for (int count : result.counters.strategies) EXPECT_EQ(count, 0);
    EXPECT_EQ(board.Numbers(), PatternSolution());
}

TEST(PuzzleGrader, RequiredButUnusedTechniqueRejectsAndLogs) {
    // Three naked singles solve this board, so the grader finishes it and rejects it only because
    // hidden pairs were never used.
    WorkingBoard board = PuzzleFrom(PatternSolution(), {0, 12, 24});
    StrategyFlags required{};
    required[static_cast<int>(Strategy::HiddenPairs)] = true;
    Rng rng(1);
    CapturingLogSink log;
    GradeResult result = PuzzleGrader({}, required).Grade(board, rng, {}, true);
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.reason, PuzzleGrader::kRequiredUnused);
    EXPECT_TRUE(log.Contains("Rejecting because a required strategy was not used"));
}

TEST(PuzzleGrader, AcceptLogsTheCountersInOrder) {
    WorkingBoard board = PuzzleFrom(PatternSolution(), {0});
    Rng rng(1);
    CapturingLogSink log;
    ASSERT_TRUE(PuzzleGrader({}, {}).Grade(board, rng, {}, true).accepted);
    ASSERT_TRUE(
        log.Contains("Grading puzzle:\ntotalSteps: 2\ntotalNakedSingles: 1\ntotalHiddenSingles: 0\n"));
    EXPECT_TRUE(log.Contains("totalBoxLineReductions: 0\ntotalRandomPlacements: 0\n"));
}

// A puzzle that needed hidden singles stalls when only naked singles are allowed; with every
// technique allowed the grader ends on the stored solution, so no elimination was wrong.
TEST(PuzzleGrader, TechniquesAreNeededAndSound) {
    for (int seed = 1; seed <= 12; ++seed) {
        SudokuCreatorSettings s = Settings(3, 3, 24, seed);
        // Every puzzle made here can be solved without revealing cells, so grading it again really
        // tests the eliminations.
        s.RejectedStrategies[static_cast<int>(Strategy::RandomPlacements)] = true;
        auto made = Create(s);
        ASSERT_TRUE(made.success);
        const auto& solution = made.board.solvedState();
        const auto& puzzle = made.board.unSolvedState();
        std::vector<int> emptied;
        for (int i = 0; i < 81; ++i)
            if (puzzle[i] == -1) emptied.push_back(i);

        // Grading fills the board, so each run starts from a newly built one.
        WorkingBoard again = PuzzleFrom(solution, emptied);
        Rng rng(1);
        ASSERT_TRUE(PuzzleGrader(s.RejectedStrategies, {}).Grade(again, rng).accepted);
        EXPECT_EQ(again.Numbers(), solution) << "seed " << seed;

        // Only puzzles that used hidden singles are certain to stall in the strict run. One solved
        // by naked singles alone would be accepted even with every technique rejected.
        if (made.counters[Strategy::HiddenSingles] > 0) {
            WorkingBoard strict = PuzzleFrom(solution, emptied);
            StrategyFlags all;
            all.fill(true);
            GradeResult result = PuzzleGrader(all, {}).Grade(strict, rng);
            EXPECT_FALSE(result.accepted);
            EXPECT_EQ(result.reason, PuzzleGrader::kRejectedNeeded);
        }
    }
}

TEST(PuzzleGrader, RandomPlacementOnlyWhenNothingIsRejected) {
    // A nearly empty board: nothing but revealing cells makes progress at first.
    std::vector<int> emptied;
    // Keeps the cells 0, 10, 20 and so on up to 80, which is the main diagonal: 9 givens and 72
    // empty cells.
    for (int i = 0; i < 81; ++i)
        if (i % 10 != 0) emptied.push_back(i);
    WorkingBoard open = PuzzleFrom(PatternSolution(), emptied);
    Rng rng(2);
    GradeResult withRandom = PuzzleGrader({}, {}).Grade(open, rng);
    EXPECT_TRUE(withRandom.accepted);
    EXPECT_GE(withRandom.counters[Strategy::RandomPlacements], 1);
    // The givens contain just 0, 3, 4, 7 and 8, so swapping 1 and 2 everywhere would give another
    // valid solution. The grader ends on this one because the revealed cells come from the stored
    // solution.
    EXPECT_EQ(open.Numbers(), PatternSolution());

    WorkingBoard again = PuzzleFrom(PatternSolution(), emptied);
    StrategyFlags rejectQuads{};
    // Rejecting hidden quads, a different technique, is enough to rule out random placements too,
    // so the same board now stalls.
    rejectQuads[static_cast<int>(Strategy::HiddenQuads)] = true;
    EXPECT_FALSE(PuzzleGrader(rejectQuads, {}).Grade(again, rng).accepted);
}

TEST(WorkingBoard, UndoFrameRestoresNumbersAndCandidates) {
    WorkingBoard board;
    board.Init(2, 3);
    board.SetNumber(0, 0, 2);
    // Takes the candidates along with the numbers, because an undo that restored only the numbers
    // would leave later eliminations wrong.
    auto snapshot = [&] {
        std::vector<std::pair<int, std::uint64_t>> s;
        for (int i = 0; i < board.CellCount(); ++i)
            s.emplace_back(board.CellAt(i).number, board.CellAt(i).possibleNumbers);
        return s;
    };
    const auto before = snapshot();
    board.BeginUndo();
    board.SetNumber(1, 3, 2);
    board.SetNumber(0, 4, 5);
    board.BeginUndo();
    board.SetNumber(0, 4, 1);  // overwrite inside a nested frame
    board.RemovePossibleNumber(board.Index(5, 5), 3);
    // Ends the inner frame alone: (0,4) goes back from 1 to 5, the value it had when that frame
    // began, not to empty.
    board.EndUndo();
    EXPECT_EQ(board.GetCell(0, 4).number, 5);
    // Clears a number that was set before the outer frame began; the frame has to put this back as
    // well.
    board.SetNumber(0, 0, -1);
    board.EndUndo();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(board.UndoDepth(), 0u);
}

TEST(WorkingBoard, ClearingGivesTheNumberBackOnlyWhereNothingElseBlocksIt) {
    WorkingBoard board;
    board.Init(3, 3);
    board.SetNumber(0, 0, 4);
    board.SetNumber(4, 1, 4);  // also blocks 4 in column 1
    EXPECT_FALSE(board.GetCell(0, 1).IsPossible(4));
    // The 4 at (4,1) still blocks column 1, row 4 and its own box. Cell (0,5) lies in none of
    // them, so it gets the 4 back and has all 9 candidates again.
    board.SetNumber(0, 0, -1);
    EXPECT_FALSE(board.GetCell(0, 1).IsPossible(4));  // still seen through column 1
    EXPECT_TRUE(board.GetCell(0, 5).IsPossible(4));
    EXPECT_EQ(board.GetCell(0, 5).possibleNumbersCount, 9);
}

TEST(BoardSolver, UniquenessSearchStopsAtTheSecondSolution) {
    Rng rng(1);
    WorkingBoard open;
    open.Init(3, 3);
    BoardSolver openSolver(open, rng);
    // An empty board has many solutions, so the search fails at the second one instead of running
    // through them all.
    EXPECT_EQ(openSolver.SolveBoard(false, true), SolveBoardResult::FailAll);
    EXPECT_EQ(open.EmptyCount(), 81);  // left as on entry

    auto made = Create(Settings(3, 3, 25, 9));
    WorkingBoard unique;
    unique.Init(3, 3);
    unique.LoadNumbers(made.board.unSolvedState());
    BoardSolver solver(unique, rng);
    EXPECT_EQ(solver.SolveBoard(false, true), SolveBoardResult::Success);
    // The uniqueness search only answers the question; the solution it found is not left on the
    // board.
    EXPECT_EQ(unique.Numbers(), made.board.unSolvedState());

    bool stop = true;
    BoardSolver stopped(unique, rng, [&] { return stop; });
    // A stopped search also returns FailAll, even for this puzzle with a single solution, so the
    // result alone does not prove that there is a second one.
    EXPECT_EQ(stopped.SolveBoard(false, true), SolveBoardResult::FailAll);
}

}  // namespace
}  // namespace qb::sudoku
