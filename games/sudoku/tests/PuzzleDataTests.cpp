#include <gtest/gtest.h>

#include <set>

#include "games/sudoku/PuzzleData.h"
#include "games/sudoku/PuzzleGroupData.h"
#include "games/sudoku/TimeText.h"
#include "platform/core/Random.h"

namespace qb::sudoku {
namespace {

// Pattern solution (row r shifted by 3 r + r / 3); every cell a given except `open` (row-major indices).
std::string Line(const std::vector<int>& open, int seed = 1) {
    std::vector<int> solution(81), puzzle(81);
    for (int i = 0; i < 81; ++i) solution[i] = puzzle[i] = ((i / 9) * 3 + (i / 9) / 3 + i % 9) % 9;
    for (int i : open) puzzle[i] = -1;
    return PuzzleFile::FormatLine(seed, 3, 3, solution, puzzle);
}

PuzzleData Puzzle(const std::vector<int>& open, int shift = 0) {
    return *PuzzleData::FromPuzzleText(Line(open), shift, "g");
}

TEST(PuzzleData, DigitsAreRelabelledByTheShift) {
    struct Case {
        int col, shift, shown;  // row 0 of the pattern holds file number = column
    };
    for (Case k :
         {Case{4, 2, 7}, Case{8, 2, 2}, Case{0, 0, 1}, Case{8, 0, 9}, Case{3, 9, 4}, Case{5, 13, 1}}) {
        PuzzleData p = Puzzle({80}, k.shift);  // one open cell, away from row 0
        EXPECT_EQ(p.GetCorrectNumber(0, k.col), k.shown) << k.col << "+" << k.shift;
        EXPECT_EQ(p.GetNumber(0, k.col), k.shown);
    }
}

TEST(PuzzleData, CellTypesFollowGivensPlacementsAndHints) {
    PuzzleData p = Puzzle({0, 1, 2, 3});
    p.SetPlacedNumber(0, 1, 2);  // correct (file 1)
    p.SetPlacedNumber(0, 2, 9);  // wrong
    p.ShowHint(0, 3);
    EXPECT_EQ(p.GetCellType(0, 0), CellType::Blank);
    EXPECT_EQ(p.GetCellType(0, 1), CellType::Placed);
    EXPECT_EQ(p.GetCellType(0, 2), CellType::Incorrect);
    EXPECT_EQ(p.GetCellType(0, 3), CellType::Hint);
    EXPECT_EQ(p.GetNumber(0, 3), 4);
    EXPECT_EQ(p.GetCellType(0, 4), CellType::Clue);
    EXPECT_EQ(p.GetNumber(0, 0), -1);
    EXPECT_FALSE(p.SetPlacedNumber(0, 4, 1));  // a given
    EXPECT_FALSE(p.SetPlacedNumber(0, 1, 2));  // already there
    p.RemoveNumbers(0, 3);
    EXPECT_EQ(p.GetCellType(0, 3), CellType::Hint);  // hints are never erased
}

TEST(PuzzleData, UndoOfANoteThatReplacedANumberRestoresTheNumber) {
    PuzzleData p = Puzzle({0});
    p.BeginUndo();
    p.SetPlacedNumber(0, 0, 3);
    p.EndUndo();
    p.BeginUndo();
    EXPECT_TRUE(p.ToggleNote(0, 0, 5));
    p.EndUndo();
    EXPECT_EQ(p.GetNumber(0, 0), -1);
    EXPECT_EQ(p.GetNotes(0, 0), std::vector<int>{5});

    std::vector<std::pair<int, int>> changed;
    ASSERT_TRUE(p.UndoLastMove(changed));
    EXPECT_EQ(p.GetNumber(0, 0), 3);
    EXPECT_TRUE(p.GetNotes(0, 0).empty());
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 0}}));
    ASSERT_TRUE(p.UndoLastMove(changed));
    EXPECT_EQ(p.GetCellType(0, 0), CellType::Blank);
    EXPECT_FALSE(p.UndoLastMove(changed));
}

TEST(PuzzleData, PlacingClearsNotesAndUndoBringsThemBackInOrder) {
    PuzzleData p = Puzzle({0});
    for (int n : {7, 2, 5}) p.ToggleNote(0, 0, n);  // outside frames: not recorded
    p.BeginUndo();
    p.SetPlacedNumber(0, 0, 1);
    p.EndUndo();
    EXPECT_TRUE(p.GetNotes(0, 0).empty());
    std::vector<std::pair<int, int>> changed;
    p.UndoLastMove(changed);
    EXPECT_EQ(p.GetNotes(0, 0), (std::vector<int>{7, 2, 5}));
    EXPECT_EQ(p.GetNumber(0, 0), -1);
    EXPECT_TRUE(p.undoStack.empty());
}

TEST(PuzzleData, HintForgetsTheCellsHistory) {
    PuzzleData p = Puzzle({0, 1});
    p.BeginUndo();
    p.SetPlacedNumber(0, 0, 5);
    p.EndUndo();
    p.BeginUndo();
    p.SetPlacedNumber(0, 1, 5);
    p.ToggleNote(0, 0, 3);  // same frame touches both cells
    p.EndUndo();
    p.BeginUndo();
    p.ToggleNote(0, 0, 4);
    p.EndUndo();

    p.ShowHint(0, 0);
    EXPECT_EQ(p.GetCellType(0, 0), CellType::Hint);
    EXPECT_TRUE(p.GetNotes(0, 0).empty());
    ASSERT_EQ(p.undoStack.size(), 1u);  // frames that only touched the hinted cell are gone
    std::vector<std::pair<int, int>> changed;
    ASSERT_TRUE(p.UndoLastMove(changed));
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(p.GetCellType(0, 0), CellType::Hint);
    EXPECT_EQ(p.GetNumber(0, 0), 1);
    EXPECT_FALSE(p.UndoLastMove(changed));
}

TEST(PuzzleData, CheckBoardCountsShownNumbers) {
    PuzzleData p = Puzzle({0, 1});
    std::vector<int> counts;
    EXPECT_FALSE(p.CheckBoard(counts));
    EXPECT_EQ(counts[0], 8);     // board number 1: one of its cells is open
    p.SetPlacedNumber(0, 0, 2);  // wrong
    p.SetPlacedNumber(0, 1, 2);
    EXPECT_FALSE(p.CheckBoard(counts));
    EXPECT_EQ(counts[1], 10);
    p.SetPlacedNumber(0, 0, 1);
    EXPECT_TRUE(p.CheckBoard(counts));
}

TEST(PuzzleGroupData, HandsOutNoPuzzleTwiceBeforeRelabelling) {
    Random::Seed(1234);
    PuzzleGroupData group;
    group.groupId = "g";
    for (int seed = 1; seed <= 10; ++seed) group.puzzleFiles.push_back(Line({0}, seed));
    std::vector<int> seeds;
    while (true) {
        auto p = group.GetPuzzle();
        ASSERT_TRUE(p.has_value());
        if (group.shiftAmount > 0) {
            EXPECT_EQ(p->shiftAmount, 1);  // relabelled, and the played set started over
            EXPECT_EQ(group.playedPuzzles.size(), 1u);
            break;
        }
        seeds.push_back(p->seed);
    }
    EXPECT_EQ(std::set<int>(seeds.begin(), seeds.end()).size(), seeds.size());
    EXPECT_GE(seeds.size(), 8u);  // ten misses in a row are unlikely until nearly all are played

    PuzzleGroupData empty;
    EXPECT_FALSE(empty.GetPuzzle().has_value());
}

TEST(PuzzleGroupData, StatisticsAfterCompletions) {
    PuzzleGroupData group;
    EXPECT_FALSE(group.AverageTime().has_value());  // none, not 0 / 0
    EXPECT_FALSE(group.BestTime().has_value());
    EXPECT_EQ(FormatTime(group.AverageTime()), kNoTimeText);
    EXPECT_TRUE(group.AddCompletion(95));
    EXPECT_EQ(group.PuzzlesCompleted, 1);
    EXPECT_EQ(group.MinTime, 95);
    EXPECT_EQ(FormatTime(group.MinTime), "01:35");
    EXPECT_FALSE(group.AddCompletion(120));
    EXPECT_TRUE(group.AddCompletion(60));
    EXPECT_EQ(group.MinTime, 60);
    EXPECT_FLOAT_EQ(*group.AverageTime(), 275.0f / 3);
    EXPECT_EQ(FormatTime(group.AverageTime()), "01:31");
}

}  // namespace
}  // namespace qb::sudoku
