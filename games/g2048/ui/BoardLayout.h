#pragma once
// Where the parts of the 2048 screen go, from the scene's size alone: under the shared top bar the score
// cards, the board and a hint line as one block centred in the room left above the banner. The score cards
// always end above the middle of the canvas where the centred end dialog sits, so the final score stays
// readable behind it.
#include "platform/core/Geometry.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::g2048 {

struct BoardLayout {
    static constexpr float kMargin = 40;
    static constexpr float kScoreHeight = 170;
    static constexpr float kScoreGap = 40;  // between the score cards and the board
    static constexpr float kHintHeight = 110;
    static constexpr float kBannerHeight = 170;
    static constexpr float kMaxBoardWidth = 1100;
    // Half the end dialog's card height plus some air: the score cards stay above this, measured from the
    // middle of the canvas.
    static constexpr float kDialogHalfHeight = 450;

    TopBarLayout bar;  // the frame's, for what lies under it
    Rect scoreCard;
    Rect bestCard;
    Rect board;
    Rect hint;

    // Rectangles in the scene's coordinates (origin top-left); the board keeps the grid's aspect.
    static BoardLayout For(Vec2 sceneSize, int gridWidth, int gridHeight, float safeTop = 0);
};

}  // namespace qb::g2048
