#include "games/sudoku/ui/GameScreen.h"

#include <algorithm>

#include "games/sudoku/GameManager.h"
#include "games/sudoku/ui/ActionBar.h"
#include "games/sudoku/ui/BoardView.h"
#include "games/sudoku/ui/NumberPad.h"
#include "games/sudoku/ui/SudokuColors.h"
#include "shell/style/Handedness.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {
constexpr float kHintInset = 12;
}  // namespace

GameScreen::GameScreen(GameManager& game) : Node("GameScreen"), _game(game) {
    SetStretch();
    _timerCaption =
        style::AddLabel(*this, "TimerCaption", "Time", style::kFontSmall, style::kTextSecondary, {});
    _timerCaption->style.align = TextAlign::Right;
    _timer = style::AddLabel(*this, "Timer", "00:00", style::kFontHeading, style::kTextPrimary, {}, {}, true);
    _timer->style.align = TextAlign::Left;
    _hintText = style::AddLabel(*this, "HintText", "", style::kFontSmall,
                                colors::Themed(&colors::BoardColors::hintText), {}, {}, true);
    _hintText->style.wrap = true;
    _hintText->style.align = TextAlign::Left;
    _hintText->SetActive(false);
    _board = Add<BoardView>(game);
    _actions = Add<ActionBar>(game);
    _pad = Add<NumberPad>(game);
}

void GameScreen::Update() {
    // A solved puzzle is no longer active; its name and final time stay up under the completion popup.
    if (!_game.ActivePuzzleData()) return;
    _timer->SetText(_game.ActivePuzzleTimeStr());
    const SudokuHint* hint = _game.Board().CurrentHint();
    _hintText->SetActive(hint != nullptr);
    _timer->SetActive(hint == nullptr);
    _timerCaption->SetActive(hint == nullptr);
    if (hint) {
        // Longer explanations (a chain of steps) take a smaller size to stay within three lines.
        const std::size_t length = hint->text.size();
        _hintText->style.size = style::kFontSmall * (length > 110 ? 0.72f : length > 60 ? 0.86f : 1.0f);
        _hintText->SetText(hint->text);
    }
}

void GameScreen::Layout() {
    const float w = size.x, h = size.y;
    const float left = -w / 2, top = -h / 2 + topInset;
    const float bottom = h / 2 - bottomInset;

    // The board takes the height the fixed rows leave, never wider than the screen.
    const float fixed = kTopBarHeight + kInfoRowHeight + ActionBar::kHeight + kPadHeight + 3 * kMargin;
    const float side = std::max(200.0f, std::min(w - 2 * kMargin, bottom - top - fixed));
    const float contentW = std::max(side, std::min(w - 2 * kMargin, side * 1.1f));
    // Tall screens give the number pad taller keys first, then centre the rest below the top bar.
    float slack = std::max(0.0f, bottom - top - fixed - side);
    const float padH = kPadHeight + std::min(slack * 0.3f, 50.0f);
    slack -= padH - kPadHeight;
    float y = top + kTopBarHeight + slack * 0.5f;

    const float infoY = y + kInfoRowHeight / 2;
    _timerCaption->size = {200, 60};
    _timerCaption->position = {-110, infoY + 4};
    _timer->size = {220, 90};
    _timer->position = {110, infoY};
    // Across the board's width, with air on either side.
    const float hintLeft = -side / 2 + kHintInset, hintRight = side / 2 - kHintInset;
    _hintText->size = {std::max(100.0f, hintRight - hintLeft), kInfoRowHeight - 8};
    _hintText->position = {(hintLeft + hintRight) / 2, infoY};
    y += kInfoRowHeight;

    _board->size = {side, side};
    _board->position = {0, y + side / 2};
    y += side + kMargin;

    // Left-handed: where the screen is wider than the keys, they stand at its left edge instead of the
    // middle.
    const float keysX = style::LeftHanded() ? std::min(0.0f, left + kMargin + contentW / 2) : 0.0f;
    _actions->size = {contentW, ActionBar::kHeight};
    _actions->position = {keysX, y + ActionBar::kHeight / 2};
    y += ActionBar::kHeight + kMargin;

    _pad->size = {contentW, padH};
    _pad->position = {keysX, y + padH / 2};
}

}  // namespace qb::sudoku
