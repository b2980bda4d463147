#include "games/sudoku/ui/CompletionPopup.h"

#include <cmath>

#include "games/sudoku/TimeText.h"
#include "shell/dialogs/EndCardLayout.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {
// The shared end card's places (EndCardLayout), with room between the line and the buttons for the time,
// the best and the hints earned.
constexpr float kCardHeight = 1120;
constexpr Vec2 kCardSize{EndCardLayout::kWidth, kCardHeight};
}  // namespace

CompletionPopup::CompletionPopup() : Popup(GameManager::kCompletionPopupId, kCardSize) {
    const float top = EndCardLayout::Top(kCardHeight);
    // Solved alone: a win, as every game says it.
    const EndCardLayout::Band band = EndCardLayout::AddBand(*card(), kCardHeight);
    EndCardLayout::SetKind(band, EndBadge::Kind::Win);
    band.title->SetText("YOU WIN!");
    // The line: the group solved.
    _group = EndCardLayout::AddLine(*card(), kCardHeight, "TxtGroup");
    _group->size.y = 90;
    style::AddLabel(*card(), "TxtTimeCaption", "Time", style::kFontSmall, style::kTextSecondary, {300, 56},
                    {0, top + 590});
    _time =
        style::AddLabel(*card(), "TxtTime", "", 110, style::kTextPrimary, {600, 130}, {0, top + 670}, true);

    _newBest = card()->Add<Panel>("NewBest", style::kWarning, 36);
    _newBest->size = {320, 72};
    _newBest->position = {0, top + 775};
    auto* newBestText =
        _newBest->Add<Label>("TxtNewBest", "New best!", style::kFontBody, style::kTextOnAccent, true);
    newBestText->SetStretch({8, 0, 8, 0});
    _best = style::AddLabel(*card(), "TxtBest", "", style::kFontBody, style::kTextSecondary, {600, 72},
                            {0, top + 775});
    _hints = style::AddLabel(*card(), "TxtHints", "", style::kFontSmall, style::kPositive, {600, 56},
                             {0, top + 850}, true);

    // Side by side as on every end card: the way back on the left, playing on at the right.
    _btnMenu = style::AddButton(*card(), "BtnMenu", "Main menu", style::ButtonKind::Secondary,
                                EndCardLayout::kButtonSize, EndCardLayout::LeftButton(kCardHeight));
    _btnPlayAgain = style::AddButton(*card(), "BtnPlayAgain", "Play another", style::ButtonKind::Positive,
                                     EndCardLayout::kButtonSize, EndCardLayout::RightButton(kCardHeight));
    _btnPlayAgain->AddListener([this] { Answer(true); });
    _btnMenu->AddListener([this] { Answer(false); });
}

void CompletionPopup::Open(const PuzzleCompletion& completion, std::optional<float> bestTime) {
    _answered = false;
    _group->SetText(completion.displayName);
    _time->SetText(FormatTime(completion.time));
    _newBest->SetActive(completion.isNewBest);
    _best->SetActive(!completion.isNewBest);
    _best->SetText("Best " + FormatTime(bestTime));
    const int hints = completion.hintsPerCompletedPuzzle;
    _hints->SetActive(hints > 0);
    _hints->SetText("+" + std::to_string(hints) + (hints == 1 ? " hint" : " hints"));
    Show();
}

void CompletionPopup::Answer(bool playAnother) {
    if (_answered || !IsShown()) return;
    _answered = true;
    if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
    Hide();
    if (onAnswer) onAnswer(playAnother);
}

}  // namespace qb::sudoku
