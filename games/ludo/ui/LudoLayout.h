#pragma once
// Where the board and the status line go on a canvas: portrait puts the die places above and below the
// board, landscape beside it; the top bar and the banner strip stay clear.
#include "platform/core/Geometry.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::ludo {

struct LudoLayout {
    static constexpr float kMargin = 30;
    static constexpr float kTopBarHeight = TopBarLayout::kHeight;  // the frame's bar
    static constexpr float kStatusHeight = 90;
    static constexpr float kBannerReserve = 170;
    // The die places take this share of the board's side on each side of it.
    static constexpr float kDieZone = 0.18f;

    Rect board;
    Rect status;
    bool beside = false;  // landscape: die places left and right of the board

    static LudoLayout Compute(Vec2 canvas, float safeTop, float safeBottom);
};

}  // namespace qb::ludo
