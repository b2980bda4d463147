#include "games/tictactoe/ui/MarkNode.h"

#include <cmath>

#include "games/tictactoe/ui/TicTacToeArt.h"
#include "platform/routines/Tween.h"

namespace qb::tictactoe {

void MarkNode::Show(TurnPlay mark, qb::Vec2 centre, float side, bool animated) {
    Tweens::Kill(this);
    symbol = mark;
    blocked = false;
    position = centre;
    size = {side, side};
    SetActive(true);
    if (!animated) {
        scale = {1, 1};
        return;
    }
    scale = {0, 0};
    // A small overshoot reads as the mark being stamped down.
    Tweens::Float(0, 1, kGrowTime,
                  [this](float s) {
                      scale = {s, s};
                  })
        .SetEase(Ease::OutBack)
        .SetMotion()
        .SetTarget(this);
}

void MarkNode::Hide() {
    Tweens::Kill(this);
    scale = {1, 1};
    SetActive(false);
}

void MarkNode::Pulse(float delay, float duration, float peak) {
    Tweens::Float(0, 1, duration,
                  [this, peak](float t) {
                      const float s = 1 + (peak - 1) * std::sin(t * 3.14159265f);
                      scale = {s, s};
                  })
        .SetEase(Ease::Linear)
        .SetMotion()
        .SetDelay(delay)
        .SetTarget(this);
}

void MarkNode::Draw(Renderer& r) {
    if (blocked)
        TicTacToeArt::DrawBlockedCell(r, size.x);
    else
        TicTacToeArt::DrawMark(r, symbol, size.x);
}

}  // namespace qb::tictactoe
