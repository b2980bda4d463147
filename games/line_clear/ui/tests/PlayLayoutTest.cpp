#include <gtest/gtest.h>

#include "games/line_clear/ui/BoardView.h"
#include "games/line_clear/ui/PlayLayout.h"
#include "platform/device/Application.h"

namespace qb::line_clear {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w - 0.5f && b.x < a.x + a.w - 0.5f && a.y < b.y + b.h - 0.5f &&
           b.y < a.y + a.h - 0.5f;
}

struct Screen {
    const char* name;
    int pixelWidth, pixelHeight;
    bool wide;
};

class PlayLayoutScreens : public ::testing::TestWithParam<Screen> {};

TEST_P(PlayLayoutScreens, EverythingFitsAboveTheBannerWithoutOverlapping) {
    const Vec2 canvas = FitCanvas(GetParam().pixelWidth, GetParam().pixelHeight).canvas;
    const PlayLayout layout = PlayLayout::For(canvas, 10, 10);
    const Rect usable{0, PlayLayout::kTopBarHeight, canvas.x,
                      canvas.y - PlayLayout::kTopBarHeight - PlayLayout::kBannerHeight};
    EXPECT_EQ(layout.wide, GetParam().wide);
    EXPECT_NEAR(layout.board.w, layout.board.h, 0.01f);
    EXPECT_GE(layout.board.w, 900.0f);  // a board to play on, not a stamp
    const Rect parts[] = {layout.best,     layout.score,    layout.board,
                          layout.slots[0], layout.slots[1], layout.slots[2]};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        EXPECT_TRUE(Inside(parts[i], usable)) << i;
        for (std::size_t j = i + 1; j < std::size(parts); ++j)
            EXPECT_FALSE(Overlap(parts[i], parts[j])) << i << " " << j;
    }
    // A slot is a fingertip and more, and holds a five-long bar at most of a board cell's size.
    const float pitch = BoardView::PitchFor({layout.board.w, layout.board.h}, 10, 10);
    for (const Rect& slot : layout.slots) {
        EXPECT_GE(std::min(slot.w, slot.h), 96.0f);
        EXPECT_GE(std::min(slot.w, slot.h), 5 * pitch * 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayLayoutScreens,
                         ::testing::Values(Screen{"Phone", 540, 960, false},
                                           Screen{"TallPhone", 1080, 2400, false},
                                           Screen{"Tablet", 1536, 2048, false},
                                           Screen{"Landscape", 1920, 1080, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardGeometryTest, CellCentresSitOnePitchApartAroundTheMiddle) {
    const Rect board{100, 200, 1044, 1044};
    const float pitch = BoardView::PitchFor({board.w, board.h}, 10, 10);
    EXPECT_NEAR(pitch, 100, 0.01f);
    EXPECT_NEAR(BoardView::CellCenterIn(board, 10, 10, 0, 0).x, 100 + 522 - 450, 0.01f);
    EXPECT_NEAR(BoardView::CellCenterIn(board, 10, 10, 9, 9).y, 200 + 522 + 450, 0.01f);
}

}  // namespace
}  // namespace qb::line_clear
