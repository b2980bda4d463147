#pragma once
// The Sudoku scene, "Mini-Sudoku": the game manager and its three screens (menu, game, statistics) with
// the settings and completion popups. It carries the board's requests to the shell (sounds, the rewarded
// ad behind a hint, the interstitial after a solve, the floating message), saves when the application is
// paused or quits, answers the pause dialog, and goes back one screen at a time ("OnBackHomeMenu" from
// the menu); in a game the back key pauses. A solved board stays in view a moment before its popup.
#include <optional>

#include "games/sudoku/GameManager.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "shell/bus/ObserverParam.h"
#include "shell/bus/ObserverReceiver.h"

namespace qb::sudoku {

class CompletionPopup;
class GameScreen;
class MainScreen;
class NewGamePopup;
class SettingsPopup;
class StatsScreen;

class SudokuScene : public Scene, public ObserverReceiver {
  public:
    static constexpr const char* kSceneName = "Mini-Sudoku";
    static constexpr const char* kHubTitle = "Sudoku";
    static constexpr float kBannerReserve = 176;  // the banner strip and a little air

    enum class ScreenId { Main, Game, Stats };

    SudokuScene();
    explicit SudokuScene(std::vector<PuzzleGroupData> groups);
    ~SudokuScene() override;
    const char* TypeName() const override { return "Scene"; }

    void Start() override;
    void Update() override;
    void Layout() override;

    GameManager& game() { return _game; }
    ScreenId screen() const { return _screen; }

    void OnLevelReplay(const ObserverParam* param);
    bool OnKey(Key key);

  private:
    void Build();
    void ShowScreen(ScreenId screen);
    void ConnectBoard();
    void OnBackFromGame();
    // A new game from the menu; with a game in progress it asks first.
    void OnNewGame(int groupIndex);
    void OnClickPause();
    void OnClickHome();
    void RestartPuzzle();
    bool DialogInFront() const;
    bool PauseDialogInFront() const;

    GameManager _game;
    ScreenId _screen = ScreenId::Main;
    MainScreen* _main = nullptr;
    GameScreen* _gameScreen = nullptr;
    StatsScreen* _stats = nullptr;
    SettingsPopup* _settings = nullptr;
    CompletionPopup* _completion = nullptr;
    NewGamePopup* _newGame = nullptr;
    std::optional<PuzzleCompletion> _pendingCompletion;
    float _completionDelay = 0;
    KeySubscription _keys;
    LifecycleToken _onPause, _onQuit;
    bool _subscribed = false;
    bool _bannerHidden = false;
};

}  // namespace qb::sudoku
