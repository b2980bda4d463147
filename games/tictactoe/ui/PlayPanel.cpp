#include "games/tictactoe/ui/PlayPanel.h"

#include <algorithm>

#include "games/tictactoe/ui/BoardView.h"
#include "games/tictactoe/ui/TurnIndicator.h"
#include "games/tictactoe/ui/WinLengthIndicator.h"
#include "shell/style/Style.h"

namespace qb::tictactoe {
namespace {
constexpr float kToolDiameter = 150;
constexpr float kToolGap = 220;
constexpr float kMaxBoard = 1200;
constexpr float kMargin = 40;
}  // namespace

PlayPanel::PlayPanel() : Node("PlayPanel") {
    SetStretch();
    _turn = Add<TurnIndicator>();
    _winLength = Add<WinLengthIndicator>();
    _board = Add<BoardView>();
    _undo = AdHelpButton::Add(*this, "BtnUndo", "Undo", static_cast<int>(style::Icon::Undo), kToolDiameter);
    _hint = AdHelpButton::Add(*this, "BtnHint", "Hint", static_cast<int>(style::Icon::Hint), kToolDiameter);
}

void PlayPanel::SetHintShown(bool shown) {
    _hint.button()->SetActive(shown);
}

void PlayPanel::SetInteractable(bool on) {
    _interactable = on;
    RefreshAdHelp();
}

void PlayPanel::RefreshAdHelp() {
    _undo.Refresh(false, _interactable);
    _hint.Refresh(false, _interactable);
}

Rect PlayPanel::StatusRect() const {
    return {size.x / 2 - 450, _safeTop + kTopBar + TurnIndicator::kHeight - 80, 900, 70};
}

void PlayPanel::Layout() {
    Button* undo = _undo.button();
    Button* hint = _hint.button();
    for (Node* n : std::initializer_list<Node*>{_turn, _winLength, _board, undo, hint}) n->anchor = {0.5f, 0};

    float y = _safeTop + kTopBar;
    _turn->size = {std::min(size.x - 2 * kMargin, 1000.0f), TurnIndicator::kHeight};
    _turn->position = {0, y + TurnIndicator::kHeight / 2};
    y += TurnIndicator::kHeight;
    _winLength->size = {600, WinLengthIndicator::kHeight};
    _winLength->position = {0, y + WinLengthIndicator::kHeight / 2};
    y += WinLengthIndicator::kHeight + 20;

    // Wide screens (tablets) may put undo and hint beside the board, when that leaves it more room.
    const float sideTools = 2 * (kToolDiameter + 2 * kMargin);
    const float bottomBelow = size.y - _safeBottom - kBannerReserve - kControls;
    const float bottomBeside = size.y - _safeBottom - kBannerReserve - kMargin;
    const float roomBelow = std::min({bottomBelow - y, size.x - 2 * kMargin, kMaxBoard});
    const float roomBeside = std::min({bottomBeside - y, size.x - sideTools, kMaxBoard});
    const bool beside = roomBeside > roomBelow;
    const float bottom = beside ? bottomBeside : bottomBelow;
    const float room = std::max(200.0f, beside ? roomBeside : roomBelow);
    const float scale = room / _board->CardSide();
    _board->scale = {scale, scale};
    const float centreY = y + std::max(0.0f, (bottom - y - room) / 2) + room / 2;
    _board->position = {0, centreY};

    const bool hintShown = hint->activeSelf();
    if (beside) {
        const float x = room / 2 + kMargin + kToolDiameter / 2;
        undo->position = {-x, centreY};
        hint->position = {x, centreY};
        return;
    }
    const float toolsY = centreY + room / 2 + 40 + kToolDiameter / 2;
    undo->position = {hintShown ? -kToolGap / 2 - kToolDiameter / 2 : 0, toolsY};
    hint->position = {kToolGap / 2 + kToolDiameter / 2, toolsY};
}

}  // namespace qb::tictactoe
