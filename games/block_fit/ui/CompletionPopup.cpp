#include "games/block_fit/ui/CompletionPopup.h"

#include <algorithm>

#include "platform/routines/Tween.h"
#include "shell/dialogs/EndCardLayout.h"
#include "shell/style/Style.h"

namespace qb::block_fit {

namespace {
// The shared end card's places (EndCardLayout): the band with the badge and "YOU WIN!", the line, the pack;
// the buttons two by two, the lower row where every end card has its buttons.
constexpr float kCardHeight = 1040;
constexpr Vec2 kCardSize{EndCardLayout::kWidth, kCardHeight};
constexpr float kRowGap = 170;  // between the two rows of buttons
}  // namespace

CompletionPopup::CompletionPopup() : Node(GameManager::kPopupLevelComplete) {
    SetStretch();
    order = 100;
    auto* scrim = Add<Panel>("Scrim", style::kScrim);
    scrim->SetStretch();
    scrim->interactive = true;
    _card = style::AddCard(*this, "Card", kCardSize);
    const float top = EndCardLayout::Top(kCardHeight);
    const EndCardLayout::Band band = EndCardLayout::AddBand(*_card, kCardHeight);
    EndCardLayout::SetKind(band, EndBadge::Kind::Win);
    band.title->SetText("YOU WIN!");
    _line = EndCardLayout::AddLine(*_card, kCardHeight, "TxtLine");
    _line->size.y = 90;
    _pack = style::AddLabel(*_card, "TxtPack", "", style::kFontSmall, style::kTextSecondary,
                            {kCardSize.x - 100, 56}, {0, top + 575});
    const Vec2 left = EndCardLayout::LeftButton(kCardHeight), right = EndCardLayout::RightButton(kCardHeight);
    const Vec2 up{0, -kRowGap};
    const Vec2 size = EndCardLayout::kButtonSize;
    _btnNext =
        style::AddButton(*_card, "BtnNextLevel", "Next level", style::ButtonKind::Positive, size, right);
    _btnReplay =
        style::AddButton(*_card, "BtnReplay", "Replay", style::ButtonKind::Primary, size, right + up);
    _btnLevels = style::AddButton(*_card, "BtnLevels", "Levels", style::ButtonKind::Secondary, size, left);
    _btnPacks = style::AddButton(*_card, "BtnPacks", "Packs", style::ButtonKind::Secondary, size, left + up);
    _btnNext->AddListener([this] { Answer("next_level"); });
    _btnReplay->AddListener([this] { Answer("replay"); });
    _btnLevels->AddListener([this] { Answer("back_to_level_list"); });
    _btnPacks->AddListener([this] { Answer("back_to_bundle_list"); });
    SetActive(false);
}

CompletionPopup::~CompletionPopup() {
    Tweens::Kill(this);
}

void CompletionPopup::Open(const LevelCompletion& c) {
    _answered = false;
    _line->SetText("Level " + std::to_string(c.levelNumber) + " complete");
    _pack->SetText(c.isLastLevelInPack ? c.packName + ": every level done" : c.packName);
    _btnNext->SetActive(!c.isLastLevelInPack);
    // Without a next level Replay takes its place, where every end card has it.
    const Vec2 right = EndCardLayout::RightButton(kCardHeight);
    _btnReplay->position = c.isLastLevelInPack ? right : right + Vec2(0, -kRowGap);
    SetActive(true);
    Tweens::Kill(this);
    opacity = 0;
    _pop = 0.9f;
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

void CompletionPopup::Answer(const std::string& action) {
    if (_answered || !IsShown()) return;
    _answered = true;
    Tweens::Kill(this);
    SetActive(false);
    if (onAnswer) onAnswer(action);
}

void CompletionPopup::Layout() {
    const float fit = std::min(
        {1.0f, (size.x - 2 * style::kSpacing) / kCardSize.x, (size.y - 2 * style::kSpacing) / kCardSize.y});
    _card->scale = {fit * _pop, fit * _pop};
}

}  // namespace qb::block_fit
