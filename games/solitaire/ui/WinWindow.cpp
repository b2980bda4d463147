// The win, in the shared end card's places: the badge and "YOU WIN!" in the band, the score with its bonus
// as the line, then the congratulations, time, moves and the best score; a new game, the statistics or
// home.
#include "games/solitaire/ui/SolitaireScene.h"
#include "games/solitaire/ui/SolitaireSceneParts.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/boot/ShellServices.h"
#include "shell/dialogs/EndCardLayout.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

void SolitaireScene::BuildWinWindow() {
    using style::ButtonKind;
    constexpr float kHeight = 1280;
    _winWin = Add<SolitaireWindow>("WinWindow", "", Vec2{EndCardLayout::kWidth, kHeight});
    // The band carries the title.
    _winWin->title()->SetActive(false);
    const EndCardLayout::Band band = EndCardLayout::AddBand(*_winWin->card(), kHeight);
    EndCardLayout::SetKind(band, EndBadge::Kind::Win);
    band.title->SetText("YOU WIN!");
    const float top = EndCardLayout::Top(kHeight);
    _scoreWinLabel = _winWin->AddText("TxtScoreWin", "", style::kFontHeading, EndCardLayout::Line(kHeight),
                                      {820, 90}, true);
    _congratsLabel = _winWin->AddText("TxtCongrats", "", style::kFontHeading, {0, top + 600}, {820, 90}, true,
                                      style::kPositive);
    _timeWinLabel = _winWin->AddText("TxtTimeWin", "", style::kFontBody, {0, top + 690}, {820, 70});
    _stepsWinLabel = _winWin->AddText("TxtStepsWin", "", style::kFontBody, {0, top + 760}, {820, 70});
    _bestWinLabel = _winWin->AddText("TxtBestWin", "", style::kFontSmall, {0, top + 830}, {820, 60}, false,
                                     style::kTextSecondary);
    // The buttons two by two, the lower row where every end card has Home and the game again.
    const Vec2 size = EndCardLayout::kButtonSize;
    const Vec2 left = EndCardLayout::LeftButton(kHeight), right = EndCardLayout::RightButton(kHeight);
    _winWin->AddButton("BtnNewGame", "New Game", ButtonKind::Primary, right, size)->AddListener([this] {
        SoundMgr::PlayClick();
        _winWin->Hide();
        StartNewDeal(false);
    });
    _winWin->AddButton("BtnStatistics", "Statistics", ButtonKind::Secondary, left + Vec2(0, -170), size)
        ->AddListener([this] {
            SoundMgr::PlayClick();
            SwitchWindow(_winWin, _statsWin);
        });
    _winWin->AddButton("BtnHome", "Home", ButtonKind::Secondary, left, size)->AddListener([this] {
        OnClickHome();
    });
}

void SolitaireScene::ShowWin(const WinResult& win) {
    for (SolitaireWindow* w = FrontWindow(); w; w = FrontWindow()) w->Hide();
    _congratsLabel->SetText(_congrats.CongratulationTextFill());
    _timeWinLabel->SetText(win.timeText);
    _scoreWinLabel->SetText(win.scoreText);
    _stepsWinLabel->SetText(win.stepsText);
    _bestWinLabel->SetText("BEST SCORE: " +
                           std::to_string(Prefs::GetInt(GameManager::_bestScoreKey, win.finalScore)));
    _winWin->Show();
    Log::Info("SolitaireScene", "won: " + win.scoreText + ", " + win.timeText + ", " + win.stepsText);
    ShellServices::Ads().OnInterstitialView([] {});
}

}  // namespace qb::solitaire
