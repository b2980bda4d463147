#pragma once
// Where the parts of the Block Puzzle screen go, from the scene's size alone, under the shared frame's top
// bar. Upright: the score with the best above it, the board, and the three offer slots in a row under it.
// Wide screens put the score and the slots in a column beside the board. The banner strip at the bottom stays
// clear.
#include <array>

#include "platform/core/Geometry.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::line_clear {

struct PlayLayout {
    static constexpr float kMargin = 40;
    static constexpr float kTopBarHeight = TopBarLayout::kHeight;
    static constexpr float kBannerHeight = 170;
    static constexpr float kScoreHeight = 230;
    static constexpr float kGap = 40;
    static constexpr float kMaxBoard = 1400;

    bool wide = false;
    Rect best;   // the crown and the best score
    Rect score;  // the running score
    Rect board;
    std::array<Rect, 3> slots;

    // Left-handed: on a wide screen the column of score and slots stands left of the board.
    static PlayLayout For(Vec2 sceneSize, int rows, int cols, float safeTop = 0, float safeBottom = 0,
                          bool leftHanded = false);
};

}  // namespace qb::line_clear
