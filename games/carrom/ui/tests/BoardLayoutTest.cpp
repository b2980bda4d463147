#include <gtest/gtest.h>

#include "games/carrom/ui/BoardLayout.h"

namespace qb::carrom {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect i = a.Intersect(b);
    return i.w > 0.5f && i.h > 0.5f;
}

TEST(BoardLayout, EveryPartFitsAndNothingOverlapsAtTheScreenSizes) {
    struct Row {
        const char* name;
        Vec2 canvas;
        BoardLayout::Mode mode;
        float minBoard;
    };
    // Under the shared top bar (200 high, as in every game): the short canvases lose a little board to it.
    const Row rows[] = {
        {"phone 540x960", {1080, 1920}, BoardLayout::Mode::Tall, 990},
        {"tall phone 1080x2400", {1080, 2400}, BoardLayout::Mode::Tall, 1000},
        {"tablet 1536x2048", {1080, 1440}, BoardLayout::Mode::Row, 650},
        {"landscape 960x540", {1920, 1080}, BoardLayout::Mode::Wide, 450},
        {"landscape 2400x1080", {2400, 1080}, BoardLayout::Mode::Wide, 450},
    };
    for (const Row& row : rows) {
        const BoardLayout l = BoardLayout::Compute(row.canvas, {0, 170});
        const Rect screen{0, 0, row.canvas.x, row.canvas.y - 170};
        EXPECT_EQ(l.mode(), row.mode) << row.name;
        EXPECT_GE(l.board().w, row.minBoard) << row.name;
        EXPECT_TRUE(Inside(l.board(), screen)) << row.name;
        EXPECT_FALSE(Overlap(l.board(), l.topBar())) << row.name;
        for (int side = 0; side < 2; ++side) {
            EXPECT_TRUE(Inside(l.panel(side), screen)) << row.name << " panel " << side;
            EXPECT_TRUE(Inside(l.slider(side), screen)) << row.name << " slider " << side;
            EXPECT_FALSE(Overlap(l.panel(side), l.board())) << row.name << " panel " << side;
            EXPECT_FALSE(Overlap(l.slider(side), l.board())) << row.name << " slider " << side;
            EXPECT_FALSE(Overlap(l.panel(side), l.topBar())) << row.name << " panel " << side;
            EXPECT_FALSE(Overlap(l.panel(side), l.slider(0)) || Overlap(l.panel(side), l.slider(1)))
                << row.name << " panel " << side;
        }
        EXPECT_FALSE(Overlap(l.panel(0), l.panel(1))) << row.name;
        // Board and canvas coordinates map back and forth.
        const Vec2 p = l.ToBoard(l.ToCanvas({0.7f, -1.2f}));
        EXPECT_NEAR(p.x, 0.7f, 1e-4f);
        EXPECT_NEAR(p.y, -1.2f, 1e-4f);
    }
}

}  // namespace
}  // namespace qb::carrom
