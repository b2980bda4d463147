#include <gtest/gtest.h>

#include <string>

#include "games/connect_four/ColumnHeuristic.h"
#include "games/connect_four/ComputerPlayer.h"
#include "games/connect_four/tests/FieldText.h"
#include "platform/core/Random.h"

namespace qb::connect_four {
namespace {

using test::FieldFromText;

const std::vector<std::string> kEmptyTop(5, ".......");

Field WithBottomRow(const std::string& bottom) {
    std::vector<std::string> rows = kEmptyTop;
    rows.push_back(bottom);
    return FieldFromText(rows);
}

TEST(ColumnHeuristicTest, ThreeOwnPiecesToTheLeftScore1110AndHardPlaysThere) {
    const Field field = WithBottomRow("RRR....");
    EXPECT_EQ(ColumnHeuristic::GetScoreInPoint(field, 3, 5, Piece::Red), 1110);
    Random::Seed(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ComputerPlayer::ChooseColumn(field, AIType::hard), 3);
}

TEST(ColumnHeuristicTest, ThreeOpposingPiecesScoreMinus1110AndHardBlocks) {
    const Field field = WithBottomRow("BBB....");
    EXPECT_EQ(ColumnHeuristic::GetScoreInPoint(field, 3, 5, Piece::Red), -1110);
    Random::Seed(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ComputerPlayer::ChooseColumn(field, AIType::hard), 3);
}

struct PointCase {
    const char* name;
    std::vector<std::string> rows;
    int x, y;
    Piece pieceType;
    std::int64_t expected;
};

class ScoreInPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(ScoreInPointTest, CombinesRunsAsDescribed) {
    const PointCase& c = GetParam();
    EXPECT_EQ(ColumnHeuristic::GetScoreInPoint(FieldFromText(c.rows), c.x, c.y, c.pieceType), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreInPointTest,
    ::testing::Values(
        // Opposite halves: the stronger one counts...
        PointCase{"OppositeHalvesStrongerWins", {"......", "RR.B.."}, 2, 1, Piece::Red, 110},
        // ...and on a tie the right half, which here is the opponent's.
        PointCase{"OppositeHalvesTieTakesRight", {".....", ".R.B."}, 2, 1, Piece::Red, -10},
        // Same-sign halves add up: 10 + 110.
        PointCase{"SameSignHalvesAdd", {"......", "R.RR.."}, 1, 1, Piece::Red, 120},
        // A run of own pieces stops at the first opposing one.
        PointCase{"RunStopsAtOpponent", {".......", ".BRR..."}, 4, 1, Piece::Red, 110},
        // Positive 10 against negative 10: P is not larger than |N|, so N counts.
        PointCase{"EqualPullTakesTheThreat", {"....", "B...", "R..."}, 1, 2, Piece::Red, -10},
        // Downwards, cells of a third kind are stepped over (Red is neither own nor Blue for Blue).
        PointCase{"DownStepsOverOtherPieces", {".", ".", "R", "B"}, 0, 1, Piece::Blue, 10},
        // Diagonal halves: down-left Red (10) and up-right Red (10) add up on one axis.
        PointCase{"DiagonalAxis", {"...", "..R", "...", "R.."}, 1, 2, Piece::Red, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnHeuristicTest, RunsUse64BitValues) {
    const Field field = FieldFromText({"RRRRRRRRRRR."});
    EXPECT_EQ(ColumnHeuristic::GetScoreInPoint(field, 11, 0, Piece::Red), 111111111110LL);
}

TEST(ColumnHeuristicTest, VeryLongRunsSaturateInsteadOfOverflowing) {
    const Field field = FieldFromText({std::string(40, 'R') + "." + std::string(40, 'B')});
    const std::int64_t value = ColumnHeuristic::GetScoreInPoint(field, 40, 0, Piece::Red);
    // Both halves saturate at the same magnitude; the tie goes to the right (opposing) half.
    EXPECT_LT(value, -1'000'000'000'000'000'000LL / 10);
}

TEST(ColumnHeuristicTest, EmptyGridTieBreakFavoursLaterColumns) {
    const Field field(7, 6);
    Random::Seed(42);
    std::vector<int> counts(7, 0);
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<size_t>(ColumnHeuristic::GetRowHighScore(field, Piece::Red))];
    EXPECT_NEAR(counts[6] / static_cast<double>(draws), 0.5, 0.04);
    EXPECT_NEAR(counts[5] / static_cast<double>(draws), 0.25, 0.04);
    // Columns 0 and 1 both end up chosen with probability 1/64; from there on each doubles.
    for (int c = 2; c < 7; ++c) EXPECT_GE(counts[static_cast<size_t>(c)], counts[static_cast<size_t>(c - 1)]);
}

TEST(ColumnHeuristicTest, NeverChoosesAFullColumn) {
    // For Blue, Red pieces are neither own nor opposing, so every column scores 0 and only the coin walk
    // decides; the full last column would win half of the time if it were not skipped.
    const Field field = FieldFromText({"......R", "......R", "......R"});
    Random::Seed(3);
    for (int i = 0; i < 200; ++i) {
        const int column = ColumnHeuristic::GetRowHighScore(field, Piece::Blue);
        ASSERT_GE(column, 0);
        ASSERT_LT(column, 6);
    }
    EXPECT_EQ(ColumnHeuristic::GetRowHighScore(FieldFromText({"BR", "RB"}), Piece::Red), -1);
}

TEST(ColumnHeuristicTest, SingleOpenColumnIsTheAnswer) {
    EXPECT_EQ(ColumnHeuristic::GetRowHighScore(FieldFromText({"B.R", "R.B"}), Piece::Red), 1);
    EXPECT_EQ(ColumnHeuristic::GetRowHighScore(Field(1, 3), Piece::Red), 0);
}

}  // namespace
}  // namespace qb::connect_four
