#include "games/sudoku/ui/MainScreen.h"

#include <algorithm>

#include "games/sudoku/GameManager.h"
#include "games/sudoku/ui/GroupRow.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {

void Call(const std::function<void()>& fn) {
    SoundMgr::PlayClick();
    if (fn) fn();
}
}  // namespace

MainScreen::MainScreen(GameManager& game) : Node("MainScreen"), _game(game) {
    SetStretch();
    _btnContinue = style::AddButton(*this, "BtnContinue", "Continue", style::ButtonKind::Primary, {});
    _btnContinue->label()->SetStretch({24, 18, 24, 80});
    _continueInfo =
        style::AddLabel(*_btnContinue, "ContinueInfo", "", style::kFontSmall, style::kTextOnAccent, {});
    _continueInfo->anchor = {0.5f, 1};

    _newGame = style::AddLabel(*this, "NewGameCaption", "New game", style::kFontBody, style::kTextSecondary,
                               {}, {}, true);
    _newGame->style.align = TextAlign::Left;

    const auto& groups = game.puzzleGroups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        auto* row = Add<GroupRow>(groups[i], static_cast<int>(i));
        row->AddListener([this, i] {
            SoundMgr::PlayClick();
            if (onGroup) onGroup(static_cast<int>(i));
        });
        _rows.push_back(row);
    }

    _btnContinue->AddListener([this] { Call(onContinue); });
}

void MainScreen::Update() {
    const bool active = _game.ActivePuzzleData() != nullptr;
    _btnContinue->SetActive(active);
    if (active)
        _continueInfo->SetText(_game.ActivePuzzleDifficultyStr() + "  \xC2\xB7  " +
                               _game.ActivePuzzleTimeStr());
    for (GroupRow* row : _rows) row->Refresh();
}

void MainScreen::Layout() {
    const float w = size.x, h = size.y;
    const float top = -h / 2 + topInset, bottom = h / 2 - bottomInset;
    const float margin = style::kSpacing;
    const float contentW = std::min(w - 2 * margin, kMaxContentWidth);

    float y = top + kTopBarHeight + margin;
    if (_btnContinue->activeSelf()) {
        _btnContinue->size = {contentW, kContinueHeight};
        _btnContinue->radius = style::kRadius;
        _btnContinue->position = {0, y + kContinueHeight / 2};
        _continueInfo->size = {contentW - 48, 60};
        _continueInfo->position = {0, -46};
        y += kContinueHeight + margin;
    }

    _newGame->size = {contentW, 70};
    _newGame->position = {0, y + 35};
    y += 70 + style::kSpacingSmall;

    const float count = static_cast<float>(std::max<std::size_t>(1, _rows.size()));
    const float gap = style::kSpacingSmall + 8;
    const float rowH = std::clamp((bottom - y - margin - gap * (count - 1)) / count, 110.0f, kMaxRowHeight);
    for (GroupRow* row : _rows) {
        row->size = {contentW, rowH};
        row->position = {0, y + rowH / 2};
        y += rowH + gap;
    }
}

}  // namespace qb::sudoku
