/*
 * Checks the board's screen layout as pure arithmetic, with no app or scene running. Each test
 * computes a BoardLayout for a 7 x 6 board from a canvas size and insets, then compares its
 * rectangles and points, with y growing downwards. The mapping test also passes the layout's board
 * x through BoardCamera, since a press needs both to reach a column.
 */
#include <gtest/gtest.h>

#include "games/connect_four/BoardCamera.h"
#include "games/connect_four/ui/BoardLayout.h"

namespace qb::connect_four {
namespace {

struct Canvas {
    const char* name;
    Vec2 size;
};

const Canvas kCanvases[] = {{"phone", {1080, 1920}}, {"tall phone", {1080, 2340}}, {"tablet", {1440, 1920}}};
// Nothing is reserved at the top and 170 at the bottom for the banner; the last test replaces the
// top value.
constexpr ScreenInsets kInsets{0, 170};

// The 0.01 slack absorbs float rounding when edges coincide.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f &&
           inner.x + inner.w <= outer.x + outer.w + 0.01f && inner.y + inner.h <= outer.y + outer.h + 0.01f;
}

TEST(BoardLayoutTest, TheBoardFitsBetweenTheHeaderAndTheBannerOnEveryCanvas) {
    for (const Canvas& canvas : kCanvases) {
        SCOPED_TRACE(canvas.name);
        const BoardLayout l = BoardLayout::Compute(canvas.size, kInsets, 7, 6);
        // What remains for header and board: below the top bar, above the banner and inside the
        // margin on the other three sides.
        const Rect usable{BoardLayout::kMargin, BoardLayout::kTopBarHeight,
                          canvas.size.x - 2 * BoardLayout::kMargin,
                          canvas.size.y - BoardLayout::kTopBarHeight - kInsets.bottom - BoardLayout::kMargin};
        EXPECT_TRUE(Inside(l.boardRect(), usable));
        EXPECT_TRUE(Inside(l.headerRect(), usable));
        // A column is wider than a fingertip, and the held piece floats between the header and the grid.
        EXPECT_GE(l.cell(), 96.0f);
        const Vec2 held = l.HeldCentre(0);
        // The held piece's upper edge must clear the header, and its lower edge the grid, with one
        // unit of tolerance each.
        EXPECT_GT(held.y - l.cell() * BoardLayout::kPieceRadius, l.headerRect().y + l.headerRect().h - 1);
        EXPECT_LT(held.y + l.cell() * BoardLayout::kPieceRadius, l.gridRect().y + 1);
        EXPECT_TRUE(l.inputRect().y < held.y &&
                    l.inputRect().y + l.inputRect().h > l.boardRect().y + l.boardRect().h);
        // Centred across.
        EXPECT_NEAR(l.boardRect().x + l.boardRect().w / 2, canvas.size.x / 2, 0.01f);
    }
}

TEST(BoardLayoutTest, ATallCanvasCentresTheGroupInsteadOfStretchingIt) {
    const BoardLayout phone = BoardLayout::Compute({1080, 1920}, kInsets, 7, 6);
    const BoardLayout tall = BoardLayout::Compute({1080, 2340}, kInsets, 7, 6);
    EXPECT_FLOAT_EQ(tall.cell(), phone.cell());  // the width decides on both
    const float above = tall.headerRect().y - BoardLayout::kTopBarHeight;
    const float below =
        2340 - kInsets.bottom - BoardLayout::kMargin - (tall.boardRect().y + tall.boardRect().h);
    EXPECT_NEAR(above, below, 0.5f);
    // The canvas is 420 taller with the same cell size, so the spare height has to appear as empty
    // space, split evenly above and below.
    EXPECT_GT(above, 100.0f);
}

TEST(BoardLayoutTest, ScreenAndBoardPointsMapBothWays) {
    for (const Canvas& canvas : kCanvases) {
        SCOPED_TRACE(canvas.name);
        const BoardLayout l = BoardLayout::Compute(canvas.size, kInsets, 7, 6);
        // Offsets of 0.45 stay just short of the border between columns at 0.5: for column 3 they
        // give board x 2.55, 3 and 3.45, which must all select 3.
        for (int column = 0; column < 7; ++column) {
            const Vec2 centre = l.CellCentre(column, 0);
            EXPECT_NEAR(l.BoardXAt(centre.x), column, 1e-4f);
            // Anywhere across the column's width drops into it.
            for (float dx : {-0.45f, 0.0f, 0.45f})
                EXPECT_EQ(BoardCamera::ColumnForBoardX(l.BoardXAt(centre.x + dx * l.cell()), 7), column);
        }
        EXPECT_FLOAT_EQ(l.CellCentre(2, 5).y - l.CellCentre(2, 0).y, 5 * l.cell());  // row 0 on top
        EXPECT_FLOAT_EQ(l.CellCentre(0, 0).y - l.HeldCentre(0).y, l.cell());
        // Off the grid the pointer clamps to the outer columns.
        EXPECT_EQ(BoardCamera::ColumnForBoardX(l.BoardXAt(0), 7), 0);
        EXPECT_EQ(BoardCamera::ColumnForBoardX(l.BoardXAt(canvas.size.x), 7), 6);
    }
}

TEST(BoardLayoutTest, ASafeAreaAtTheTopPushesEverythingDown) {
    const BoardLayout plain = BoardLayout::Compute({1080, 2340}, kInsets, 7, 6);
    const BoardLayout notched = BoardLayout::Compute({1080, 2340}, {90, 170}, 7, 6);
    EXPECT_FLOAT_EQ(notched.topBarCentreY(), plain.topBarCentreY() + 90);
    // Only the direction is checked: the group is centred in the space left under the bar, so it
    // need not move by the full 90.
    EXPECT_GT(notched.headerRect().y, plain.headerRect().y);
}

}  // namespace
}  // namespace qb::connect_four
