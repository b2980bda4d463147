#include "games/carrom/ui/MenuPanel.h"

#include <algorithm>

#include "games/carrom/ui/CarromArt.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "shell/frame/PlayWords.h"
#include "shell/style/Style.h"

namespace qb::carrom {
namespace {

constexpr Vec2 kCardSize{860, 1040};
constexpr Vec2 kButtonSize{640, style::kControlHeight};
constexpr Vec2 kStrengthSize{200, 100};  // three with their gaps fill the button width

class MenuArt : public Node {
  public:
    MenuArt() : Node("Illustration") {}
    void Draw(Renderer& r) override {
        const float cr = size.y * 0.32f;
        CarromArt::DrawCoin(r, {-cr * 2.3f, 0}, cr, CoinKind::White);
        CarromArt::DrawCoin(r, {0, 0}, cr, CoinKind::Red);
        CarromArt::DrawCoin(r, {cr * 2.3f, 0}, cr, CoinKind::Black);
        CarromArt::DrawStriker(r, {cr * 4.9f, cr * 0.3f}, cr * 1.3f);
    }
};

float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

MenuPanel::MenuPanel() : Node("Menu") {
    SetStretch();
    _scrim = Add<Panel>("Scrim", style::kScrim.WithAlpha(0.35f));
    _scrim->SetStretch();
    _scrim->interactive = true;  // presses stop here while the menu is up

    _card = Add<Node>("MenuCard");
    _card->size = kCardSize;
    const float top = -kCardSize.y / 2;
    auto* cardFace = style::AddCard(*_card, "Face", kCardSize);
    cardFace->order = -1;
    _title = style::AddLabel(*_card, "Title", "Carrom", style::kFontTitle, style::kTextPrimary, {760, 110},
                             {0, top + 110}, true);
    _subtitle = style::AddLabel(*_card, "Subtitle", "Pocket your nine, cover the red", style::kFontBody,
                                style::kTextSecondary, {760, 70}, {0, top + 200});
    _art = _card->Add<MenuArt>();
    _art->size = {560, 120};
    _art->position = {-60, top + 320};

    _btnComputer = style::AddButton(*_card, "BtnComputer", "Play vs Computer", style::ButtonKind::Primary,
                                    kButtonSize, {0, top + 500});
    _strengthRow = _card->Add<Node>("Strength");
    _strengthRow->size = {kButtonSize.x, kStrengthSize.y};
    _strengthRow->position = {0, top + 640};
    for (int i = 0; i < 3; ++i) {
        _btnStrength[i] = style::AddButton(*_strengthRow, std::string("Btn") + DifficultyName(i),
                                           DifficultyName(i), style::ButtonKind::Secondary, kStrengthSize,
                                           {(static_cast<float>(i) - 1) * (kStrengthSize.x + 20), 0});
        _btnStrength[i]->label()->style.size = 38;  // the three names at one size, "Medium" unshrunk
    }
    style::AddLabel(*_card, "TxtStrength", "Computer strength", style::kFontSmall, style::kTextSecondary,
                    {640, 50}, {0, top + 720});
    _btnTwoPlayers = style::AddButton(*_card, "BtnTwoPlayers", "Two Players", style::ButtonKind::Positive,
                                      kButtonSize, {0, top + 880});
    SetDifficulty(1);
    Slide(true);
}

void MenuPanel::SetDifficulty(int difficulty) {
    for (int i = 0; i < 3; ++i) {
        const auto kind = i == difficulty ? style::ButtonKind::Primary : style::ButtonKind::Secondary;
        _btnStrength[i]->color = style::ButtonColor(kind);
        if (auto* label = _btnStrength[i]->label()) label->color = style::ButtonTextColor(kind);
    }
}

void MenuPanel::Slide(bool in) {
    _in = in;
    SetActive(true);
}

void MenuPanel::Update() {
    const float step = Time::unscaledDeltaTime() / kSlideSeconds;
    _t = std::clamp(_t + (_in ? step : -step), 0.0f, 1.0f);
    _scrim->opacity = Ease(_t);
    const bool settled = _in ? _t >= 1 : _t <= 0;
    _btnComputer->interactable = _btnTwoPlayers->interactable = _in && settled;
    for (Button* b : _btnStrength) b->interactable = _in && settled;
    _scrim->interactive = _in;
    Place();
    if (!_in && _t <= 0) SetActive(false);
}

void MenuPanel::Layout() {
    // Narrow canvases shrink the card rather than cut it.
    _fit = std::min(
        {1.0f, (size.x - 2 * style::kSpacing) / kCardSize.x, (size.y - 2 * style::kSpacing) / kCardSize.y});
    _card->scale = {_fit, _fit};
    Place();
}

void MenuPanel::Place() {
    // The computer's parts come in from the right, the title and the two-player button from the left.
    const float away = (size.x / 2 + kCardSize.x / 2) / std::max(_fit, 0.01f) * (1 - Ease(_t));
    const float top = -kCardSize.y / 2;
    _title->position = {-away, top + 110};
    _subtitle->position = {-away, top + 200};
    _art->position = {-60 + away, top + 320};
    _btnComputer->position = {away, top + 500};
    _strengthRow->position = {away, top + 640};
    if (auto* txt = _card->Child("TxtStrength")) txt->position = {away, top + 720};
    _btnTwoPlayers->position = {-away, top + 880};
    if (auto* face = _card->Child("Face")) face->opacity = Ease(_t);
}

}  // namespace qb::carrom
