#include "games/connect_four/ConnectFourMenuFlow.h"

#include <algorithm>

namespace qb::connect_four {

void ConnectFourMenuFlow::OnClickComputer(int difficulty) {
    StartGame(true, difficulty);
}

void ConnectFourMenuFlow::OnClickTwoPlayers() {
    StartGame(false, -1);
}

void ConnectFourMenuFlow::StartGame(bool isAI, int difficulty) {
    _started = true;
    _lastIsAI = isAI;
    _lastDifficulty = difficulty;
    _controller.OnStartGame(isAI, difficulty);
    _menuShown = false;
    FadeTo(0.0f);
}

void ConnectFourMenuFlow::OnContinueSavedGame(bool isAI, int difficulty) {
    _started = true;
    _lastIsAI = isAI;
    _lastDifficulty = isAI ? difficulty : -1;
    _menuShown = false;
    FadeTo(0.0f);
}

MenuCommand ConnectFourMenuFlow::OnClickHome() {
    if (_menuShown) return MenuCommand::PostBackHomeMenu;
    _controller.SetLoading(true);
    _menuShown = true;
    _panelActive = true;
    FadeTo(1.0f);
    return MenuCommand::None;
}

MenuCommand ConnectFourMenuFlow::OnLevelReplay() {
    if (!_started) return MenuCommand::ReloadScene;
    StartGame(_lastIsAI, _lastDifficulty);
    return MenuCommand::None;
}

void ConnectFourMenuFlow::FadeTo(float target) {
    _fadeFrom = _alpha;
    _fadeTarget = target;
    _fadeElapsed = 0.0f;
}

void ConnectFourMenuFlow::Update(float deltaTime) {
    if (_fadeElapsed >= kMenuFadeSeconds) return;
    _fadeElapsed = std::min(kMenuFadeSeconds, _fadeElapsed + std::max(0.0f, deltaTime));
    _alpha = _fadeFrom + (_fadeTarget - _fadeFrom) * (_fadeElapsed / kMenuFadeSeconds);
    if (_fadeElapsed >= kMenuFadeSeconds && _fadeTarget <= 0.0f) _panelActive = false;
}

}  // namespace qb::connect_four
