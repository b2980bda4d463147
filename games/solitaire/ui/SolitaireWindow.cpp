#include "games/solitaire/ui/SolitaireWindow.h"

#include <algorithm>

#include "games/solitaire/SolitaireTypes.h"
#include "games/solitaire/ui/CardArt.h"
#include "platform/render/Renderer.h"

namespace qb::solitaire {

SolitaireWindow::SolitaireWindow(const std::string& name, const std::string& title, Vec2 cardSize)
    : FullScreenPanel(name, style::kScrim), _cardSize(cardSize) {
    order = 40;
    _card = style::AddCard(*this, "Card", cardSize);
    _card->interactive = true;
    _title = style::AddLabel(*_card, "Title", title, style::kFontHeading, style::kTextPrimary,
                             {cardSize.x - 80, 110}, {0, -cardSize.y / 2 + 90}, true);
    SetActive(false);
}

Button* SolitaireWindow::AddButton(const std::string& name, const std::string& text, style::ButtonKind kind,
                                   Vec2 position, Vec2 size) {
    return style::AddButton(*_card, name, text, kind, size, position);
}

Label* SolitaireWindow::AddText(const std::string& name, const std::string& text, float fontSize,
                                Vec2 position, Vec2 size, bool bold, Color color) {
    Label* label = style::AddLabel(*_card, name, text, fontSize, color, size, position, bold);
    label->style.wrap = true;
    return label;
}

void SolitaireWindow::Show() {
    SetActive(true);
}

void SolitaireWindow::Layout() {
    const float fit = std::min({1.0f, (size.x - 40) / _cardSize.x, (size.y - 80) / _cardSize.y});
    _card->scale = {fit, fit};
}

ChipRow::ChipRow(Node& parent, const std::string& name, const std::vector<std::string>& labels, Vec2 centre,
                 float width, std::function<void(int)> onChoose)
    : _state(std::make_shared<State>()) {
    const float gap = 16;
    const float w = (width - gap * (labels.size() - 1)) / labels.size();
    for (size_t i = 0; i < labels.size(); ++i) {
        const float x = centre.x - width / 2 + w / 2 + i * (w + gap);
        Button* button = style::AddButton(parent, name + std::to_string(i), labels[i],
                                          style::ButtonKind::Secondary, {w, 110}, {x, centre.y});
        button->AddListener([state = std::weak_ptr<State>(_state), i, onChoose] {
            if (auto s = state.lock()) s->Select(static_cast<int>(i));
            if (onChoose) onChoose(static_cast<int>(i));
        });
        _state->buttons.push_back(button);
    }
    _state->Select(0);
}

void ChipRow::Select(int index) {
    if (_state) _state->Select(index);
}

void ChipRow::State::Select(int index) {
    selected = index;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const style::ButtonKind kind =
            static_cast<int>(i) == index ? style::ButtonKind::Primary : style::ButtonKind::Secondary;
        buttons[i]->color = style::ButtonColor(kind);
        if (buttons[i]->label()) buttons[i]->label()->color = style::ButtonTextColor(kind);
    }
}

void ChipRow::SetUsable(bool usable) {
    if (!_state) return;
    for (Button* button : _state->buttons) {
        button->interactable = usable;
        button->opacity = usable ? 1.0f : 0.45f;
    }
}

ThemeSwatch::ThemeSwatch(Kind kind, std::string themeName)
    : Button("Swatch" + themeName, style::kSurfaceAlt, style::kRadiusSmall),
      _kind(kind),
      _theme(std::move(themeName)) {
    size = {150, 180};
}

void ThemeSwatch::Draw(Renderer& r) {
    Button::Draw(r);
    const Rect box = LocalRect();
    const Rect inner{box.x + 14, box.y + 14, box.w - 28, box.h - 28};
    switch (_kind) {
        case Kind::Background: {
            const BackgroundTheme& bg = CardArt::Background(_theme);
            r.FillRoundedRect(inner, 14, bg.bottom);
            r.FillRoundedRect({inner.x, inner.y, inner.w, inner.h * 0.6f}, 14, bg.top);
            break;
        }
        case Kind::Back:
            r.DrawPicture(std::string(SolitaireConstants::PATH_TO_CARD_BACKS_IN_RESOURCES) + _theme, inner);
            break;
        case Kind::Front: {
            const FrontSet& set = CardArt::Front(_theme);
            r.DrawPicture(
                CardArt::SeenPath(std::string(SolitaireConstants::PATH_TO_CARD_FRONTS_IN_RESOURCES) + _theme +
                                  "/heart1"),
                {inner.x, inner.y, inner.w * 0.8f, inner.h * 0.8f});
            r.PushTransform(Affine::Translate({inner.x + inner.w * 0.4f, inner.y + inner.h * 0.4f}));
            CardArt::DrawRank(r, set, 1, 1, {inner.w * 0.8f, inner.h * 0.8f}, Color::White());
            r.PopTransform();
            r.DrawPicture(
                CardArt::SeenPath(std::string(SolitaireConstants::PATH_TO_CARD_FRONTS_IN_RESOURCES) + _theme +
                                  "/club13"),
                {inner.x + inner.w * 0.2f, inner.y + inner.h * 0.2f, inner.w * 0.8f, inner.h * 0.8f});
            r.PushTransform(Affine::Translate({inner.x + inner.w * 0.6f, inner.y + inner.h * 0.6f}));
            CardArt::DrawRank(r, set, 2, 13, {inner.w * 0.8f, inner.h * 0.8f}, Color::White());
            r.PopTransform();
            break;
        }
    }
}

void ThemeSwatch::DrawOver(Renderer& r) {
    if (!checked) return;
    const Rect box = LocalRect();
    r.StrokeRoundedRect(box, style::kRadiusSmall, 6, style::kAccent);
    const Vec2 c{box.x + box.w - 22, box.y + 22};
    r.FillCircle(c, 24, style::kPositive);
    r.DrawLine(c + Vec2(-11, 0), c + Vec2(-3, 9), 6, Color::White());
    r.DrawLine(c + Vec2(-3, 9), c + Vec2(12, -9), 6, Color::White());
}

}  // namespace qb::solitaire
