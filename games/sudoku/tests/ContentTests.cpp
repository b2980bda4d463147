#include <gtest/gtest.h>

#include "games/sudoku/PuzzleContent.h"
#include "games/sudoku/PuzzleValidator.h"
#include "platform/storage/Content.h"
#include "platform/core/Log.h"

namespace qb::sudoku {
namespace {

TEST(ShippedPuzzles, EveryGroupLoadsAndEveryPuzzleValidates) {
    Content::SetRoot(QB_CONTENT_DIR);
    CapturingLogSink log;
    auto groups = PuzzleContent::LoadGroups();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    int nineByNine = 0, sixBySix = 0;
    for (const auto& group : groups) {
        SCOPED_TRACE(group.groupId);
        EXPECT_FALSE(group.displayName.empty());
        std::string text;
        for (const auto& line : group.puzzleFiles) text += line + "\n";
        auto first = PuzzleFile::ParseLine(group.puzzleFiles.at(0));
        ASSERT_TRUE(first.has_value());
        ValidationReport report =
            PuzzleValidator::Validate(text, group.groupId, first->boxRows, first->boxCols);
        EXPECT_TRUE(report.ok());
        for (const auto& e : report.errors) ADD_FAILURE() << e;
        EXPECT_GE(report.valid, 200);
        nineByNine += first->size() == 9;
        sixBySix += first->boxRows == 2 && first->boxCols == 3;
    }
    EXPECT_GE(nineByNine, 4);
    EXPECT_GE(sixBySix, 1);
}

// The groups are listed from easiest to hardest: fewer givens as the difficulty rises.
TEST(ShippedPuzzles, NineByNineGroupsGetFewerGivens) {
    Content::SetRoot(QB_CONTENT_DIR);
    double previous = 82;
    for (const auto& group : PuzzleContent::LoadGroups()) {
        auto first = PuzzleFile::ParseLine(group.puzzleFiles.at(0));
        if (!first || first->size() != 9) continue;
        double givens = 0;
        for (const auto& line : group.puzzleFiles) givens += PuzzleFile::ParseLine(line)->GivenCount();
        givens /= static_cast<double>(group.puzzleFiles.size());
        EXPECT_LT(givens, previous) << group.groupId;
        previous = givens;
    }
}

TEST(PuzzleContent, BadIndexEntriesAreSkippedWithAWarning) {
    Content::SetRoot(QB_CONTENT_DIR);
    CapturingLogSink log;
    auto groups = PuzzleContent::ParseIndex(
        R"({"groups":[{"id":"a"},{"id":"b","displayName":"B","file":"missing.txt"},{"file":"x.txt"}]})",
        "sudoku");
    EXPECT_TRUE(groups.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(PuzzleContent::ParseIndex("[1,2", "sudoku").empty());
}

}  // namespace
}  // namespace qb::sudoku
