#pragma once
// The game screen's menu without drawing: which button does what, the 0.2 s panel fades, and the answers
// that need the shell (pause dialog, back to the hub, reloading the scene on "levelreplay"). The screen
// forwards clicks, plays the click sound, and carries out the returned command.
#include "games/connect_four/GameController.h"

namespace qb::connect_four {

enum class MenuCommand {
    None,
    OpenPauseDialog,   // DialogPause
    PostBackHomeMenu,  // notify "OnBackHomeMenu"
    ReloadScene,       // load kSceneName again; every field starts from its initial value
};

class ConnectFourMenuFlow {
  public:
    static constexpr float kMenuFadeSeconds = 0.2f;
    static constexpr const char* kSceneName = "Mini-ConnectFour";
    static constexpr const char* kHubTitle = "Connect Four";

    explicit ConnectFourMenuFlow(GameController& controller) : _controller(controller) {}

    // difficulty is GameSettingMgr._Difficulty.
    void OnClickComputer(int difficulty);
    void OnClickTwoPlayers();
    // A saved game continues: the menu fades as for a new game, and Replay starts its kind again.
    void OnContinueSavedGame(bool isAI, int difficulty);
    MenuCommand OnClickSettings() { return MenuCommand::OpenPauseDialog; }
    // With the menu up: back to the hub. During a game: freeze play and bring the menu back.
    MenuCommand OnClickHome();
    // The same kind of game again at once (mode and strength kept); before any game, a fresh screen.
    MenuCommand OnLevelReplay();
    void Update(float deltaTime);

    bool menuShown() const { return _menuShown; }
    bool panelActive() const { return _panelActive; }  // still drawn while fading out
    float panelAlpha() const { return _alpha; }

  private:
    void StartGame(bool isAI, int difficulty);
    void FadeTo(float target);

    GameController& _controller;
    bool _started = false;
    bool _lastIsAI = false;
    int _lastDifficulty = -1;
    bool _menuShown = true;
    bool _panelActive = true;
    float _alpha = 1.0f;
    float _fadeFrom = 1.0f;
    float _fadeTarget = 1.0f;
    float _fadeElapsed = kMenuFadeSeconds;
};

}  // namespace qb::connect_four
