#include <gtest/gtest.h>

#include "games/g2048/ui/BoardLayout.h"
#include "platform/device/Application.h"

namespace qb::g2048 {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

struct Screen {
    const char* name;
    int pixelWidth, pixelHeight;
};

class BoardLayoutScreens : public ::testing::TestWithParam<Screen> {};

TEST_P(BoardLayoutScreens, BoardFitsAndTheScoresStayAboveTheEndDialog) {
    const Vec2 canvas = FitCanvas(GetParam().pixelWidth, GetParam().pixelHeight).canvas;
    const BoardLayout layout = BoardLayout::For(canvas, 4, 4);
    const Rect usable{0, 0, canvas.x, canvas.y - BoardLayout::kBannerHeight};

    EXPECT_TRUE(Inside(layout.board, usable));
    EXPECT_TRUE(Inside(layout.hint, usable));
    EXPECT_NEAR(layout.board.w, layout.board.h, 0.01f);
    EXPECT_GE(layout.board.w, 900.0f);  // a board that fills a phone's width, not a stamp
    // Top to bottom: controls, scores, board, hint; nothing overlaps.
    EXPECT_LE(layout.bar.back.y + layout.bar.back.h, layout.scoreCard.y);
    EXPECT_LE(layout.scoreCard.y + layout.scoreCard.h, layout.board.y);
    EXPECT_LE(layout.board.y + layout.board.h, layout.hint.y + 0.01f);
    EXPECT_LE(layout.scoreCard.x + layout.scoreCard.w, layout.bestCard.x);
    // The end dialog's card is centred on the canvas; the final score must not hide under it.
    EXPECT_LE(layout.scoreCard.y + layout.scoreCard.h, canvas.y / 2 - BoardLayout::kDialogHalfHeight + 0.01f);
    EXPECT_GE(layout.bar.back.x, 0.0f);
    EXPECT_LE(layout.bar.pause.x + layout.bar.pause.w, canvas.x);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardLayoutScreens,
                         ::testing::Values(Screen{"Phone", 1080, 1920}, Screen{"TallPhone", 1080, 2340},
                                           Screen{"Tablet", 1440, 1920}, Screen{"Landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardLayoutTest, NonSquareGridKeepsItsProportions) {
    const BoardLayout wide = BoardLayout::For({1080, 1920}, 5, 3);
    EXPECT_NEAR(wide.board.w / wide.board.h, 5.0f / 3.0f, 0.01f);
    const BoardLayout tall = BoardLayout::For({1080, 1920}, 3, 6);
    EXPECT_NEAR(tall.board.w / tall.board.h, 0.5f, 0.01f);
    EXPECT_LE(tall.board.y + tall.board.h, 1920 - BoardLayout::kBannerHeight);
}

TEST(BoardLayoutTest, SafeAreaPushesTheControlsDown) {
    const BoardLayout plain = BoardLayout::For({1080, 2340}, 4, 4);
    const BoardLayout notched = BoardLayout::For({1080, 2340}, 4, 4, 120);
    EXPECT_NEAR(notched.bar.back.y - plain.bar.back.y, 120, 0.01f);
    EXPECT_GE(notched.scoreCard.y, notched.bar.back.y + notched.bar.back.h);
}

}  // namespace
}  // namespace qb::g2048
