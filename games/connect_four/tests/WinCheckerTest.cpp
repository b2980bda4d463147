#include <gtest/gtest.h>

#include "games/connect_four/WinChecker.h"
#include "games/connect_four/tests/FieldText.h"

namespace qb::connect_four {
namespace {

using test::FieldFromText;

struct LineCase {
    const char* name;
    std::vector<std::string> rows;
    bool winsWithDiagonals;
    bool winsWithoutDiagonals;
};

class WinCheckerLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(WinCheckerLineTest, FindsLinesOfExactlyFour) {
    const LineCase& c = GetParam();
    const Field field = FieldFromText(c.rows);
    EXPECT_EQ(WinChecker::HasLine(field, Piece::Blue, 4, true), c.winsWithDiagonals);
    EXPECT_EQ(WinChecker::HasLine(field, Piece::Blue, 4, false), c.winsWithoutDiagonals);
    EXPECT_FALSE(WinChecker::HasLine(field, Piece::Red, 4, true));
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, WinCheckerLineTest,
    ::testing::Values(LineCase{"Horizontal", {".....", ".....", "RRR..", "BBBB."}, true, true},
                      LineCase{"HorizontalOfThree", {".....", ".....", "RRR..", "BBB.."}, false, false},
                      LineCase{"Vertical", {"B....", "B....", "B....", "BRRR."}, true, true},
                      LineCase{"VerticalBrokenByRed", {"B....", "R....", "B....", "BRR.."}, false, false},
                      LineCase{"UpRight", {"...B.", "..BR.", ".BRR.", "BRRB."}, true, false},
                      LineCase{"UpLeft", {"B....", "RB...", "RRB..", "BRRB."}, true, false},
                      LineCase{"DiagonalOfThree", {".....", "..B..", ".BR..", "BRR.."}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WinCheckerTest, CollectsEveryLineFromItsLowerOrLeftEnd) {
    // Five in a row hold two lines of four; the scan does not stop at the first.
    const Field field = FieldFromText({".....", "BBBBB"});
    const auto lines = WinChecker::FindLines(field, Piece::Blue, 4, true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].cells.front(), (CellIndex{0, 1}));
    EXPECT_EQ(lines[1].cells.front(), (CellIndex{1, 1}));
    EXPECT_EQ(lines[0].cells.size(), 4u);
}

TEST(WinCheckerTest, TakesOneStepPerMoverPiecePerColumnAndOneToFinish) {
    const Field field = FieldFromText({
        "......",
        "R.....",
        "BB.R..",
        "BRBB..",
    });  // five Blue pieces, six columns
    WinChecker checker;
    checker.Begin(field, Piece::Blue, 4, true);
    int steps = 1;
    while (!checker.Step()) ++steps;
    EXPECT_EQ(steps, 5 + 6 + 1);
    EXPECT_TRUE(checker.finished());
    EXPECT_FALSE(checker.found());
    EXPECT_TRUE(checker.Step());  // stays finished
}

TEST(WinCheckerTest, CheckWorksOnItsOwnCopyOfTheField) {
    Field field = FieldFromText({"B", "B", "B", "B"});
    WinChecker checker;
    checker.Begin(field, Piece::Blue, 4, true);
    field.Clear();
    checker.RunToEnd();
    EXPECT_TRUE(checker.found());
}

}  // namespace
}  // namespace qb::connect_four
