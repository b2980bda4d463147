#include "games/tictactoe/ui/StartPanel.h"

#include <algorithm>

#include "games/tictactoe/ui/BoardTypeStrip.h"
#include "shell/frame/TopBarLayout.h"
#include "shell/style/Style.h"

namespace qb::tictactoe {
namespace {
constexpr qb::Vec2 kButtonSize{720, style::kControlHeight};
constexpr float kButtonGap = 36;
constexpr float kTopBar = TopBarLayout::kHeight;  // the frame's bar
}  // namespace

StartPanel::StartPanel() : Node("StartPanel") {
    SetStretch();
    _subtitle = style::AddLabel(*this, "Subtitle", "Choose a board, then how to play", style::kFontBody,
                                style::kTextSecondary, {900, 70});
    _picker = Add<BoardTypeStrip>();
    _btnComputer =
        style::AddButton(*this, "BtnComputer", "Play vs Computer", style::ButtonKind::Primary, kButtonSize);
    _btnTwoPlayers =
        style::AddButton(*this, "BtnTwoPlayers", "Two Players", style::ButtonKind::Secondary, kButtonSize);
    _btnCampaign =
        style::AddButton(*this, "BtnCampaign", "Campaign", style::ButtonKind::Positive, kButtonSize);
}

void StartPanel::Layout() {
    for (Node* n :
         std::initializer_list<Node*>{_subtitle, _picker, _btnComputer, _btnTwoPlayers, _btnCampaign})
        n->anchor = {0.5f, 0};

    const float buttonsHeight = 3 * kButtonSize.y + 2 * kButtonGap;
    const float header = 70;  // the game's name is the frame's title
    const float pickerH = BoardTypeStrip::kHeight;
    const float content = header + 50 + pickerH + 50 + buttonsHeight;
    // Centred in the room under the top bar, never above it.
    const float room = size.y - _safeTop - kTopBar - 200;
    float y = _safeTop + kTopBar + std::max(0.0f, (room - content) / 2);
    _subtitle->position = {0, y + 35};
    y += header + 50;
    _picker->size = {size.x, pickerH};
    _picker->position = {0, y + pickerH / 2};
    y += pickerH + 50;
    Button* buttons[] = {_btnComputer, _btnTwoPlayers, _btnCampaign};
    for (Button* b : buttons) {
        b->position = {0, y + kButtonSize.y / 2};
        y += kButtonSize.y + kButtonGap;
    }
}

}  // namespace qb::tictactoe
