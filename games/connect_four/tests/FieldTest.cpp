/*
 * Checks the grid's rules on small positions: where a piece would land, which columns are open,
 * and how cells outside the grid behave. Row 0 is the top, so pieces stack towards smaller row
 * numbers.
 */
#include <gtest/gtest.h>

#include "games/connect_four/Field.h"
#include "games/connect_four/tests/FieldText.h"

namespace qb::connect_four {
namespace {

using test::FieldFromText;

TEST(FieldTest, PiecesLandOnTheHighestNumberedEmptyRow) {
    const Field field = FieldFromText({
        "R..",
        "B..",
        "BR.",
    });
    // -1 means no landing row, both for a full column and for one outside the grid.
    EXPECT_EQ(field.LandingRow(0), -1);
    EXPECT_EQ(field.LandingRow(1), 1);
    EXPECT_EQ(field.LandingRow(2), 2);
    EXPECT_EQ(field.LandingRow(3), -1);  // outside
    EXPECT_EQ(field.GetPossibleMoves(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(field.ContainsEmptyCell());
}

TEST(FieldTest, FullFieldHasNoMovesAndNoEmptyCell) {
    const Field field = FieldFromText({"BR", "RB"});
    EXPECT_TRUE(field.GetPossibleMoves().empty());
    EXPECT_FALSE(field.ContainsEmptyCell());
}

TEST(FieldTest, OutsideCellsReadEmptyAndIgnoreWrites) {
    Field field(2, 2);
    field.Set(5, 0, Piece::Red);
    field.Set(-1, 1, Piece::Red);
    EXPECT_EQ(field.Get(5, 0), Piece::Empty);
    // Counting over the grid shows that neither write ended up in some other cell.
    EXPECT_EQ(field.CountOf(Piece::Red), 0);
}

}  // namespace
}  // namespace qb::connect_four
