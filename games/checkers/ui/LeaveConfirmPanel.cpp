#include "games/checkers/ui/LeaveConfirmPanel.h"

#include <algorithm>

#include "shell/style/Style.h"

namespace qb::checkers {

namespace {
constexpr Vec2 kCardSize{800, 560};
constexpr Vec2 kButtonSize{320, style::kControlHeight};
}  // namespace

LeaveConfirmPanel::LeaveConfirmPanel() : Node("LeaveConfirm") {
    SetStretch();
    auto* scrim = Add<Panel>("Scrim", style::kScrim);
    scrim->SetStretch();
    scrim->interactive = true;  // the board below takes no taps while asking
    _card = style::AddCard(*this, "Card", kCardSize);
    const float top = -kCardSize.y / 2;
    style::AddLabel(*_card, "Title", "Leave this game?", style::kFontTitle, style::kTextPrimary, {720, 110},
                    {0, top + 110}, true);
    style::AddLabel(*_card, "TxtDetail", "It is kept: the menu offers to continue it.", style::kFontBody,
                    style::kTextSecondary, {720, 70}, {0, top + 220});
    auto* stay = style::AddButton(*_card, "BtnStay", "Stay", style::ButtonKind::Secondary, kButtonSize,
                                  {-180, kCardSize.y / 2 - 120});
    auto* leave = style::AddButton(*_card, "BtnLeave", "Leave", style::ButtonKind::Danger, kButtonSize,
                                   {180, kCardSize.y / 2 - 120});
    stay->AddListener([this] { Close(); });
    leave->AddListener([this] {
        Close();
        if (onLeave) onLeave();
    });
    SetActive(false);
}

void LeaveConfirmPanel::Open() {
    SetActive(true);
}

void LeaveConfirmPanel::Close() {
    SetActive(false);
}

void LeaveConfirmPanel::Layout() {
    const float fit = std::min(
        {1.0f, (size.x - 2 * style::kSpacing) / kCardSize.x, (size.y - 2 * style::kSpacing) / kCardSize.y});
    _card->scale = {fit, fit};
}

}  // namespace qb::checkers
