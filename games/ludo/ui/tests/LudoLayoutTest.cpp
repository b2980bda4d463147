// The board, the die places and the status line fit every screen shape without covering the top bar or the
// banner strip.
#include <gtest/gtest.h>

#include "games/ludo/ui/BoardView.h"
#include "games/ludo/ui/LudoLayout.h"

namespace qb::ludo {
namespace {

bool Inside(const Rect& outer, const Rect& r) {
    return r.x >= outer.x - 0.5f && r.y >= outer.y - 0.5f && r.x + r.w <= outer.x + outer.w + 0.5f &&
           r.y + r.h <= outer.y + outer.h + 0.5f;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.Intersect(b).w > 0 && a.Intersect(b).h > 0;
}

TEST(LudoLayout, BoardAndDiePlacesFitEveryShape) {
    struct Case {
        Vec2 canvas;
        float safeTop;
        bool beside;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, false},   // 540 x 960
        {{1080, 2400}, 90, false},  // a tall phone with a notch
        {{1440, 1920}, 0, false},   // a tablet held upright
        {{3413, 1920}, 0, true},    // landscape
    };
    GameMaster game(1);
    game.SetSeats({{TokenType::Blue, TokenPlayer::Human},
                   {TokenType::Red, TokenPlayer::Computer},
                   {TokenType::Green, TokenPlayer::Computer},
                   {TokenType::Yellow, TokenPlayer::Computer}});
    game.OnPlay();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.canvas.x) + "x" + std::to_string(c.canvas.y));
        const LudoLayout layout = LudoLayout::Compute(c.canvas, c.safeTop, 0);
        EXPECT_EQ(layout.beside, c.beside);
        const Rect usable{0, c.safeTop + LudoLayout::kTopBarHeight, c.canvas.x,
                          c.canvas.y - c.safeTop - LudoLayout::kTopBarHeight - LudoLayout::kBannerReserve};
        EXPECT_TRUE(Inside(usable, layout.board));
        EXPECT_FALSE(Overlap(layout.status, layout.board));
        EXPECT_GT(layout.board.w, c.canvas.x * 0.4f) << "the board should fill the screen";

        BoardView view(game);
        view.SetGeometry(layout.board, layout.beside);
        const float half = view.dieSide() * 0.62f;
        for (TokenType type : kAllColours) {
            const Vec2 p = view.DiePlace(type);
            const Rect place{p.x - half, p.y - half, 2 * half, 2 * half};
            EXPECT_TRUE(Inside(usable, place)) << ColourName(type);
            EXPECT_FALSE(Overlap(place, layout.board)) << ColourName(type);
        }
    }
}

}  // namespace
}  // namespace qb::ludo
