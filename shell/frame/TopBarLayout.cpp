#include "shell/frame/TopBarLayout.h"

#include <algorithm>

namespace qb {

TopBarLayout TopBarLayout::For(float canvasWidth, float safeTop, int extraButtons, bool pauseShown) {
    TopBarLayout layout;
    layout.bar = {0, safeTop, canvasWidth, kHeight};
    const float y = safeTop + (kHeight - kButton) / 2;
    layout.back = {kMargin, y, kButton, kButton};
    layout.pause = {canvasWidth - kMargin - kButton, y, kButton, kButton};
    // Extras start where the pause is when there is none, so the right edge stays filled the same way.
    float right = pauseShown ? layout.pause.x - kGap : canvasWidth - kMargin;
    for (int i = 0; i < std::max(0, extraButtons); ++i) {
        layout.extras.push_back({right - kButton, y, kButton, kButton});
        right -= kButton + kGap;
    }
    // Centred on the canvas: as wide as the busier side allows.
    const float leftUsed = layout.back.x + kButton + kGap;
    const float rightUsed = canvasWidth - right;
    const float side = std::max(leftUsed, rightUsed);
    layout.title = {side, safeTop, std::max(0.0f, canvasWidth - 2 * side), kHeight};
    // Many extras (a house and a gear beside the pause): off the middle rather than too narrow to read.
    if (layout.title.w < kMinTitle)
        layout.title = {leftUsed, safeTop, std::max(0.0f, canvasWidth - leftUsed - rightUsed), kHeight};
    return layout;
}

}  // namespace qb
