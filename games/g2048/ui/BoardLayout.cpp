#include "games/g2048/ui/BoardLayout.h"

#include <algorithm>

namespace qb::g2048 {
namespace {
constexpr float kCardWidth = 340;
constexpr float kCardSpacing = 32;
constexpr float kMinBoard = 200;
}  // namespace

BoardLayout BoardLayout::For(Vec2 sceneSize, int gridWidth, int gridHeight, float safeTop) {
    const float w = sceneSize.x, h = sceneSize.y;
    const float aspect =
        static_cast<float>(std::max(1, gridWidth)) / static_cast<float>(std::max(1, gridHeight));
    BoardLayout layout;

    layout.bar = TopBarLayout::For(w, safeTop);
    const float top = layout.bar.Bottom();
    const float regionHeight = std::max(0.0f, h - kBannerHeight - top);
    const float maxWidth = std::min(w - 2 * kMargin, kMaxBoardWidth);
    const float maxHeight = regionHeight - kScoreHeight - kScoreGap - kHintHeight;
    const float boardWidth = std::max(kMinBoard, std::min(maxWidth, maxHeight * aspect));
    const float boardHeight = boardWidth / aspect;

    const float blockHeight = kScoreHeight + kScoreGap + boardHeight + kHintHeight;
    float blockTop = top + std::max(0.0f, (regionHeight - blockHeight) / 2);
    // Keep the scores clear of the end dialog's card, which is centred on the canvas.
    blockTop = std::max(top, std::min(blockTop, h / 2 - kDialogHalfHeight - kScoreHeight));

    const float cardWidth = std::min(kCardWidth, (boardWidth - kCardSpacing) / 2);
    layout.scoreCard = {w / 2 - kCardSpacing / 2 - cardWidth, blockTop, cardWidth, kScoreHeight};
    layout.bestCard = {w / 2 + kCardSpacing / 2, blockTop, cardWidth, kScoreHeight};
    const float boardTop = blockTop + kScoreHeight + kScoreGap;
    layout.board = {(w - boardWidth) / 2, boardTop, boardWidth, boardHeight};
    layout.hint = {layout.board.x, boardTop + boardHeight, boardWidth, kHintHeight};
    return layout;
}

}  // namespace qb::g2048
