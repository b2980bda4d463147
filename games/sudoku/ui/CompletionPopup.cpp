#include "games/sudoku/ui/CompletionPopup.h"

#include <cmath>

#include "games/sudoku/TimeText.h"
#include "platform/render/Renderer.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {
constexpr Vec2 kCardSize{860, 1180};
constexpr Vec2 kButtonSize{620, style::kControlHeight};

// A green disc with a tick: done, at a glance.
class DoneBadge : public Node {
  public:
    DoneBadge() : Node("BadgeWin") {}
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override {
        const float s = std::min(size.x, size.y) / 2;
        r.FillCircle({0, 0}, s, style::kPositive);
        const float w = s * 0.2f;
        r.DrawLine({-s * 0.45f, s * 0.02f}, {-s * 0.12f, s * 0.35f}, w, style::kTextOnAccent);
        r.DrawLine({-s * 0.12f, s * 0.35f}, {s * 0.5f, -s * 0.32f}, w, style::kTextOnAccent);
    }
};
}  // namespace

CompletionPopup::CompletionPopup() : Popup(GameManager::kCompletionPopupId, kCardSize) {
    const float top = -kCardSize.y / 2;
    auto* badge = card()->Add<DoneBadge>();
    badge->size = {150, 150};
    badge->position = {0, top + 130};
    // Solved alone: a win, as every game says it.
    style::AddLabel(*card(), "Title", "YOU WIN!", style::kFontTitle, style::kTextPrimary,
                    {kCardSize.x - 100, 110}, {0, top + 280}, true);
    _group = style::AddLabel(*card(), "TxtGroup", "", style::kFontBody, style::kTextSecondary,
                             {kCardSize.x - 100, 70}, {0, top + 365}, true);
    style::AddLabel(*card(), "TxtTimeCaption", "Time", style::kFontSmall, style::kTextSecondary, {300, 56},
                    {0, top + 450});
    _time =
        style::AddLabel(*card(), "TxtTime", "", 110, style::kTextPrimary, {600, 130}, {0, top + 540}, true);

    _newBest = card()->Add<Panel>("NewBest", style::kWarning, 36);
    _newBest->size = {320, 72};
    _newBest->position = {0, top + 650};
    auto* newBestText =
        _newBest->Add<Label>("TxtNewBest", "New best!", style::kFontBody, style::kTextOnAccent, true);
    newBestText->SetStretch({8, 0, 8, 0});
    _best = style::AddLabel(*card(), "TxtBest", "", style::kFontBody, style::kTextSecondary, {600, 72},
                            {0, top + 650});
    _hints = style::AddLabel(*card(), "TxtHints", "", style::kFontSmall, style::kPositive, {600, 56},
                             {0, top + 740}, true);

    _btnPlayAgain = style::AddButton(*card(), "BtnPlayAgain", "Play another", style::ButtonKind::Positive,
                                     kButtonSize, {0, kCardSize.y / 2 - 290});
    _btnMenu = style::AddButton(*card(), "BtnMenu", "Main menu", style::ButtonKind::Secondary, kButtonSize,
                                {0, kCardSize.y / 2 - 120});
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
