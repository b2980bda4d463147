#include "games/carrom/ui/BoardLayout.h"

#include <algorithm>

#include "games/carrom/CarromBoard.h"

namespace qb::carrom {

BoardLayout BoardLayout::Compute(Vec2 canvas, ScreenInsets insets, bool leftHanded) {
    BoardLayout l;
    l._topBar = {0, insets.top, canvas.x, kTopBarHeight};
    const float top = insets.top + kTopBarHeight;
    const float bottom = std::max(top + 1, canvas.y - insets.bottom - kMargin);
    const float outer = 2 * (BoardSpec::kHalf + BoardSpec::kRail);  // board units across the frame

    // Three arrangements; the one that gives the biggest board wins: a panel above and one below the
    // board (phones), both panels in a row above it (tablets), or the panels beside it (landscape). Each
    // side's panel by its own baseline reads best, so a row must beat it by more than a few per cent.
    const float high = bottom - top;
    const float tall = std::min(canvas.x - 2 * kMargin, high - 2 * (kSliderHeight + kPanelHeight + kMargin));
    const float row = std::min(canvas.x - 2 * kMargin, high - 2 * kSliderHeight - kPanelHeight - kMargin);
    const float wide = std::min(high - 2 * kSliderHeight, canvas.x - 2 * (kPanelWidth + 2 * kMargin));
    l._mode = Mode::Tall;
    float side = tall;
    if (row > side * 1.04f) {
        l._mode = Mode::Row;
        side = row;
    }
    if (wide > side + 1) {
        l._mode = Mode::Wide;
        side = wide;
    }
    side = std::max(side, 100.0f);
    l._wide = l._mode == Mode::Wide;
    l._unit = side / outer;

    float above = kSliderHeight, below = kSliderHeight;
    if (l._mode == Mode::Tall) above = below = kSliderHeight + kPanelHeight + kMargin;
    if (l._mode == Mode::Row) above = kSliderHeight + kPanelHeight + kMargin;
    const float stack = side + above + below;
    const float stackTop = top + std::max(0.0f, (high - stack) / 2);
    const float boardTop = stackTop + above;
    l._board = {(canvas.x - side) / 2, boardTop, side, side};
    l._centre = l._board.Center();

    const float sliderWide = 2 * BoardSpec::kSliderHalf * l._unit;
    const float bottomX = leftHanded ? l._board.x : l._centre.x - sliderWide / 2;
    l._slider[0] = {bottomX, l._board.y + side, sliderWide, kSliderHeight};
    l._slider[1] = {l._centre.x - sliderWide / 2, l._board.y - kSliderHeight, sliderWide, kSliderHeight};

    switch (l._mode) {
        case Mode::Wide: {
            // Each side's panel level with its own baseline: player 2 top left, player 1 bottom right.
            l._panel[1] = {l._board.x - kMargin - kPanelWidth, l._board.y, kPanelWidth, kPanelHeight};
            l._panel[0] = {l._board.x + side + kMargin, l._board.y + side - kPanelHeight, kPanelWidth,
                           kPanelHeight};
            break;
        }
        case Mode::Row: {
            const float w = (std::min(canvas.x - 2 * kMargin, side) - kMargin) / 2;
            const float y = l._slider[1].y - kPanelHeight - kMargin / 2;
            l._panel[1] = {l._centre.x - kMargin / 2 - w, y, w, kPanelHeight};
            l._panel[0] = {l._centre.x + kMargin / 2, y, w, kPanelHeight};
            break;
        }
        case Mode::Tall: {
            const float w = std::min(canvas.x - 2 * kMargin, side);
            const float x = (canvas.x - w) / 2;
            l._panel[1] = {x, l._slider[1].y - kPanelHeight - kMargin / 2, w, kPanelHeight};
            l._panel[0] = {x, l._slider[0].y + kSliderHeight + kMargin / 2, w, kPanelHeight};
            break;
        }
    }
    return l;
}

}  // namespace qb::carrom
