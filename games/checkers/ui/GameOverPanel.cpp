#include "games/checkers/ui/GameOverPanel.h"

#include <algorithm>

#include "games/checkers/TurnHandler.h"
#include "games/checkers/ui/CheckersSceneNames.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/Time.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/boot/ShellServices.h"
#include "shell/style/Style.h"

namespace qb::checkers {

namespace {
constexpr Vec2 kCardSize{860, 900};
constexpr Vec2 kButtonSize{600, style::kControlHeight};
}  // namespace

GameOverPanel::GameOverPanel() : Node("GameOverPanel") {
    SetStretch();
    _scrim = Add<Panel>("Scrim", style::kScrim);
    _scrim->SetStretch();
    _scrim->interactive = true;  // the board below takes no more taps
    _card = style::AddCard(*this, "Card", kCardSize);
    const float top = -kCardSize.y / 2;
    _txtWinner = style::AddLabel(*_card, "TxtWinner", "", style::kFontTitle, style::kTextPrimary, {780, 110},
                                 {0, top + 110}, true);
    _txtDetail = style::AddLabel(*_card, "TxtDetail", "", style::kFontBody, style::kTextSecondary, {780, 70},
                                 {0, top + 205});
    _btnReplay = style::AddButton(*_card, "BtnReplay", "Play Again", style::ButtonKind::Primary, kButtonSize,
                                  {0, top + 380});
    _btnMenu = style::AddButton(*_card, "BtnMenu", "Menu", style::ButtonKind::Secondary, kButtonSize,
                                {0, top + 560});
    _btnHome = style::AddButton(*_card, "BtnHome", "Home", style::ButtonKind::Secondary, kButtonSize,
                                {0, top + 740});
    _btnReplay->AddListener([this] {
        if (_returnAge == -1 && onReplay) onReplay();
    });
    _btnMenu->AddListener([this] { ReturnToMenu(); });
    _btnHome->AddListener([this] { OnBackHome(); });
    SetActive(false);
}

void GameOverPanel::Show(PawnColor winner, const std::string& detail) {
    _txtWinner->SetText(TurnHandler::WinText(winner));
    _txtDetail->SetText(detail);
    SetActive(true);
    _showAge = 0;
    opacity = 0;
}

void GameOverPanel::ReturnToMenu() {
    if (_returnAge != -1) return;
    _returnAge = 0;
    if (onLeave) onLeave();
}

void GameOverPanel::LoadMenuScene() {
    ShellServices::Ads().OnInterstitialView([] {
        if (auto* scenes = SceneManager::Current()) scenes->LoadScene(kMenuSceneName);
    });
}

void GameOverPanel::DisableBoard() {
    if (onDisableBoard) onDisableBoard();
}

void GameOverPanel::OnBackHome() {
    if (onLeave) onLeave();
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
}

void GameOverPanel::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (_showAge >= 0) {
        _showAge += dt;
        const float t = std::min(1.0f, _showAge / kShowSeconds);
        opacity = t;
        _card->scale = Vec2{1, 1} * (_fit * (0.92f + 0.08f * t));
        if (t >= 1) _showAge = -1;
    }
    if (_returnAge >= 0) {
        _returnAge += dt;
        const float t = std::min(1.0f, _returnAge / kReturnSeconds);
        _card->position.y = 120 * t * t;
        _card->opacity = 1 - t;
        if (t >= 1) {
            _returnAge = -2;  // once: the animation's last moment hides the board and loads the menu
            DisableBoard();
            LoadMenuScene();
        }
    }
}

void GameOverPanel::Layout() {
    const float fit = std::min(
        {1.0f, (size.x - 2 * style::kSpacing) / kCardSize.x, (size.y - 2 * style::kSpacing) / kCardSize.y});
    _fit = fit;
    if (_showAge < 0) _card->scale = {fit, fit};
}

}  // namespace qb::checkers
