#include <gtest/gtest.h>

#include "games/tictactoe/BoardLayout.h"
#include "games/tictactoe/BoardTypePicker.h"
#include "games/tictactoe/WinningLine.h"

namespace qb::tictactoe {
namespace {

struct LayoutCase {
    TypeBoard type;
    int cells;
    float hintScale;
    float lineWidth;
    int particleMin;
    int particleMax;
};

TEST(BoardLayoutTest, PerBoardValues) {
    const LayoutCase cases[] = {{TypeBoard::Line_3, 3, 2.0f, 19, 5, 10},
                                {TypeBoard::Line_4, 6, 1.0f, 16, 3, 7},
                                {TypeBoard::Line_5, 9, 0.75f, 13, 3, 6},
                                {TypeBoard::Line_6, 11, 0.5f, 10, 2, 5}};
    for (const LayoutCase& c : cases) {
        BoardLayout layout = BoardLayout::For(c.type, 900);
        EXPECT_EQ(layout.cellsPerSide, c.cells);
        EXPECT_FLOAT_EQ(layout.sizeCell, 900.0f / static_cast<float>(c.cells));
        EXPECT_FLOAT_EQ(layout.markSide, layout.sizeCell - 20);
        EXPECT_FLOAT_EQ(layout.hintScale, c.hintScale);
        EXPECT_FLOAT_EQ(layout.dividerWidth, static_cast<float>(WinLength(c.type) * 50));
        EXPECT_EQ(layout.winCircles, WinLength(c.type));
        EXPECT_FLOAT_EQ(layout.grid.lineWidth, c.lineWidth);
        EXPECT_EQ(layout.grid.rowLines, c.cells - 1);
        EXPECT_FLOAT_EQ(layout.grid.spacing, layout.sizeCell - c.lineWidth);
        EXPECT_EQ(layout.particleMin, c.particleMin);
        EXPECT_EQ(layout.particleMax, c.particleMax);
    }
}

TEST(BoardLayoutTest, PointerMapsToTheCellDrawnUnderIt) {
    PointerMapping m;  // 1080 x 1920 screen and layout, board centre 65 units below the middle
    BoardLayout layout = BoardLayout::For(TypeBoard::Line_4, 900);
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            Vec2 c = layout.CellCentre({x, y});
            // Screen position of the cell centre, inverting the mapping.
            float px = c.x - m.distanceMiddle.x + 540;
            float py = c.y - m.distanceMiddle.y + 960;
            EXPECT_EQ(layout.PointerToCell(m, px, py), BoardCell(x, y));
        }
    }
    // Just off the left and bottom edges: nothing, although truncation would give cell 0.
    EXPECT_FALSE(layout.PointerToCell(m, 540 - 450 - 10, 960));
    EXPECT_FALSE(layout.PointerToCell(m, 540, 960 - 65 - 450 - 10));
    EXPECT_FALSE(layout.PointerToCell(m, 540 + 450 + 1, 960));
}

TEST(BoardLayoutTest, PointerScalesWithTheScreen) {
    PointerMapping m;
    m.screenWidth = 540;
    m.screenHeight = 960;
    BoardLayout layout = BoardLayout::For(TypeBoard::Line_3, 900);
    // A half-size screen: its centre is board position (0, 65), inside the middle cell.
    EXPECT_EQ(layout.PointerToCell(m, 270, 480), BoardCell(1, 1));
}

TEST(WinningLineTest, EdgesRotationWidthAndTiming) {
    BoardLayout layout = BoardLayout::For(TypeBoard::Line_3, 900);
    struct Case {
        std::vector<BoardCell> cells;
        float rotation;
        Vec2 start;
        Vec2 end;
    };
    const Case cases[] = {
        {{{0, 1}, {1, 1}, {2, 1}}, -90.0f, {-450, 0}, {450, 0}},
        {{{1, 0}, {1, 1}, {1, 2}}, 0.0f, {0, -450}, {0, 450}},
        {{{0, 2}, {1, 1}, {2, 0}}, 225.0f, {-450, 450}, {450, -450}},
        {{{0, 0}, {1, 1}, {2, 2}}, -45.0f, {-450, -450}, {450, 450}},
    };
    for (const Case& c : cases) {
        WinningLine line = WinningLine::Build("You Win", c.cells, TurnPlay::X, layout, 0.2f);
        EXPECT_FLOAT_EQ(line.rotation, c.rotation);
        EXPECT_NEAR(line.start.x, c.start.x, 1e-3);
        EXPECT_NEAR(line.start.y, c.start.y, 1e-3);
        EXPECT_NEAR(line.end.x, c.end.x, 1e-3);
        EXPECT_NEAR(line.end.y, c.end.y, 1e-3);
        EXPECT_FLOAT_EQ(line.width, 60.0f);
        EXPECT_FLOAT_EQ(line.duration, 0.2f * 5);
        EXPECT_FLOAT_EQ(line.pulseInterval, 1.0f / 3);
        EXPECT_EQ(line.color, kColorX);
        EXPECT_FALSE(line.IsLoss());
    }
}

TEST(BoardTypePickerTest, StepsClampAndEnableTheButtons) {
    BoardTypePicker picker;
    EXPECT_EQ(picker.Type(), TypeBoard::Line_3);
    EXPECT_FALSE(picker.IsLeftEnabled());
    picker.OnChangeType(-1);
    EXPECT_EQ(picker.Type(), TypeBoard::Line_3);
    TypeBoard reported = TypeBoard::Line_3;
    for (int i = 0; i < 5; ++i) picker.OnChangeType(1, [&](TypeBoard t) { reported = t; });
    EXPECT_EQ(picker.Type(), TypeBoard::Line_6);
    EXPECT_EQ(reported, TypeBoard::Line_6);
    EXPECT_EQ(picker.Label(), "11x11");
    EXPECT_TRUE(picker.IsLeftEnabled());
    EXPECT_FALSE(picker.IsRightEnabled());
    EXPECT_FLOAT_EQ(picker.StripX(), -3240.0f);
    picker.OnChangeTypeNumber(TypeBoard::Line_4);
    EXPECT_EQ(picker.Label(), "6x6");
}

TEST(BoardTypePickerTest, DragEndsRoundByDirectionAndPastTheEndsNothingChanges) {
    BoardTypePicker picker;
    const float range = 3240;
    EXPECT_TRUE(picker.OnEndDrag(-1500, range, false));
    EXPECT_EQ(picker.Index(), 2);
    EXPECT_TRUE(picker.OnEndDrag(-1500, range, true));
    EXPECT_EQ(picker.Index(), 1);
    EXPECT_FALSE(picker.OnEndDrag(40, range, true));
    EXPECT_FALSE(picker.OnEndDrag(-3300, range, false));
    EXPECT_EQ(picker.Index(), 1);
    EXPECT_EQ(BoardTypePicker::ContentPadding(1080), 290);
    EXPECT_EQ(BoardTypePicker::ContentPadding(1081), 290);
}

}  // namespace
}  // namespace qb::tictactoe
