#include "games/sudoku/ui/Popup.h"

#include <algorithm>

#include "platform/routines/Tween.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

Popup::Popup(std::string name, Vec2 cardSize) : Node(std::move(name)), _cardSize(cardSize) {
    SetStretch();
    order = 100;
    _scrim = Add<Panel>("Scrim", style::kScrim);
    _scrim->SetStretch();
    _scrim->interactive = true;
    _card = style::AddCard(*this, "Card", cardSize);
    SetActive(false);
}

Popup::~Popup() {
    Tweens::Kill(this);
}

void Popup::Show() {
    SetActive(true);
    Tweens::Kill(this);
    opacity = 0;
    _pop = 0.9f;
    // Unscaled, so a popup over a paused game still animates.
    Tweens::Float(0, 1, kShowSeconds,
                  [this](float t) {
                      opacity = t;
                      _pop = 0.9f + 0.1f * t;
                  })
        .SetEase(Ease::OutCubic)
        .SetMotion()
        .SetUnscaled()
        .SetTarget(this);
}

void Popup::Hide() {
    Tweens::Kill(this);
    opacity = 1;
    _pop = 1;
    SetActive(false);
}

void Popup::Layout() {
    const float fit = std::min(
        {1.0f, (size.x - 2 * style::kSpacing) / _cardSize.x, (size.y - 2 * style::kSpacing) / _cardSize.y});
    _card->scale = {fit * _pop, fit * _pop};
}

}  // namespace qb::sudoku
