#include "games/line_clear/ui/PlayLayout.h"

#include <algorithm>

namespace qb::line_clear {
namespace {
constexpr float kWideAspect = 1.15f;  // width over height from which the slots go beside the board
constexpr float kTrayShare = 0.34f;   // the slot row's height, of the board's width
constexpr float kMinBoard = 300;
constexpr float kBestHeight = 80;
}  // namespace

PlayLayout PlayLayout::For(Vec2 sceneSize, int rows, int cols, float safeTop, float safeBottom,
                           bool leftHanded) {
    const float w = sceneSize.x, h = sceneSize.y;
    const float aspect = static_cast<float>(std::max(1, cols)) / static_cast<float>(std::max(1, rows));
    PlayLayout layout;
    layout.wide = w > h * kWideAspect;

    const float top = safeTop + kTopBarHeight;
    const float bottom = h - safeBottom - kBannerHeight;
    const float region = std::max(0.0f, bottom - top);

    if (!layout.wide) {
        const float maxWidth = std::min(w - 2 * kMargin, kMaxBoard);
        const float byHeight = (region - kScoreHeight - 2 * kGap) / (1 / aspect + kTrayShare);
        const float bw = std::max(kMinBoard, std::min(maxWidth, byHeight));
        const float bh = bw / aspect;
        const float tray = bw * kTrayShare;
        const float block = kScoreHeight + kGap + bh + kGap + tray;
        const float y0 = top + std::max(0.0f, (region - block) / 2);
        layout.best = {(w - bw) / 2, y0, bw, kBestHeight};
        layout.score = {(w - bw) / 2, y0 + kBestHeight, bw, kScoreHeight - kBestHeight};
        layout.board = {(w - bw) / 2, y0 + kScoreHeight + kGap, bw, bh};
        const float slotW = bw / 3;
        for (int i = 0; i < 3; ++i)
            layout.slots[static_cast<std::size_t>(i)] = {layout.board.x + static_cast<float>(i) * slotW,
                                                         layout.board.y + bh + kGap, slotW, tray};
        return layout;
    }

    // Beside the board: a column as wide as half the board with the score and the three slots.
    const float bh = std::max(kMinBoard, std::min(region - kGap, kMaxBoard));
    const float bw = bh * aspect;
    const float columnW = std::max(bh * 0.42f, 360.0f);
    const float groupW = bw + 2 * kGap + columnW;
    const float x0 = std::max(kMargin, (w - groupW) / 2);
    const float y0 = top + std::max(0.0f, (region - bh) / 2);
    const float bx = leftHanded ? x0 + columnW + 2 * kGap : x0;
    layout.board = {bx, y0, bw, bh};
    const float cx = leftHanded ? x0 : x0 + bw + 2 * kGap;
    layout.best = {cx, y0, columnW, kBestHeight};
    layout.score = {cx, y0 + kBestHeight, columnW, kScoreHeight - kBestHeight};
    const float slotsTop = y0 + kScoreHeight + kGap;
    const float slotH = std::max(0.0f, (y0 + bh - slotsTop) / 3);
    for (int i = 0; i < 3; ++i)
        layout.slots[static_cast<std::size_t>(i)] = {cx, slotsTop + static_cast<float>(i) * slotH, columnW,
                                                     slotH};
    return layout;
}

}  // namespace qb::line_clear
