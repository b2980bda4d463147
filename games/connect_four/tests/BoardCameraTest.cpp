#include <gtest/gtest.h>

#include "games/connect_four/BoardCamera.h"
#include "games/connect_four/PieceDrop.h"

namespace qb::connect_four {
namespace {

TEST(BoardCameraTest, ColumnRoundsHalvesToEvenAfterClamping) {
    const struct {
        float x;
        int column;
    } cases[] = {{0.5f, 0},  {1.5f, 2},  {2.5f, 2}, {3.5f, 4}, {2.49f, 2},
                 {2.51f, 3}, {-4.0f, 0}, {5.5f, 6}, {9.0f, 6}};
    for (const auto& c : cases) EXPECT_EQ(BoardCamera::ColumnForBoardX(c.x, 7), c.column) << c.x;
    EXPECT_FLOAT_EQ(BoardCamera::HeldPieceX(8.3f, 7), 6.0f);
    EXPECT_FLOAT_EQ(BoardCamera::HeldPieceX(-0.2f, 7), 0.0f);
    EXPECT_FLOAT_EQ(BoardCamera::HeldPieceX(3.3f, 7), 3.3f);
}

TEST(BoardCameraTest, FramesTheGridWithTwoSpareRowsAboveAndBelow) {
    const BoardCamera camera(7, 6);
    EXPECT_FLOAT_EQ(camera.halfHeight(), 8.0f);
    EXPECT_EQ(camera.centre(), (BoardPoint{3.0f, -2.5f}));
    // A 1080 x 1920 canvas: 120 pixels per cell, the centre of the screen on the centre of the grid.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(1920), 120.0f);
    EXPECT_EQ(camera.ScreenToBoard(540, 960, 1080, 1920), camera.centre());
    const BoardPoint topLeftCell = camera.ScreenToBoard(540 - 3 * 120, 960 - 2.5f * 120, 1080, 1920);
    EXPECT_FLOAT_EQ(topLeftCell.x, 0.0f);
    EXPECT_FLOAT_EQ(topLeftCell.y, 0.0f);
    const BoardPoint back = camera.BoardToScreen(topLeftCell, 1080, 1920);
    EXPECT_FLOAT_EQ(back.x, 180.0f);
    EXPECT_FLOAT_EQ(back.y, 660.0f);
}

TEST(PieceDropTest, ShortFallsAreFasterThanLongOnes) {
    // From one unit above the grid to the bottom row of six: distance 6, speed 4 * (6 - 6 + 1).
    PieceDrop longFall(Piece::Blue, {3, 1}, 3, 5, 6, 4.0f);
    EXPECT_FLOAT_EQ(longFall.speed(), 4.0f);
    // To the top row: distance 1, speed 4 * 6.
    PieceDrop shortFall(Piece::Blue, {3, 1}, 3, 0, 6, 4.0f);
    EXPECT_FLOAT_EQ(shortFall.speed(), 24.0f);

    longFall.Advance(0.125f);
    EXPECT_FLOAT_EQ(longFall.position().y, -2.0f);
    EXPECT_FALSE(longFall.arrived());
    longFall.Advance(0.25f);  // past the end: clamped onto the target
    EXPECT_TRUE(longFall.arrived());
    EXPECT_EQ(longFall.position(), (BoardPoint{3, -5}));
}

}  // namespace
}  // namespace qb::connect_four
