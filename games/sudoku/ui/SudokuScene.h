#pragma once
// The Sudoku scene, "Mini-Sudoku": the game manager and its three screens (menu, game, statistics) with
// the settings and completion popups, in the shared GameFrame. It carries the board's requests to the shell
// (sounds, the rewarded ad behind a hint, the interstitial after a solve, the floating message), saves
// through the frame, answers the pause dialog, and goes back one screen at a time (the hub from the menu);
// in a game the back key pauses. A solved board stays in view a moment before its popup.
#include <optional>

#include "games/sudoku/GameManager.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/SceneManager.h"
#include "shell/bus/ObserverParam.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/frame/GameFrame.h"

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

    void OnLevelReplay();
    GameFrame* frame() const { return _frame; }

  private:
    void Build();
    void ShowScreen(ScreenId screen);
    void ConnectBoard();
    void OnBackFromGame();
    // A new game from the menu; with a game in progress it asks first.
    void OnNewGame(int groupIndex);
    // The frame's back arrow and the card's back key: one screen up, the hub from the menu.
    void OnClickBack();
    // The back key's own step: a popup of the game's in front closes first.
    bool ClosePopup();
    void RestartPuzzle();
    bool PauseDialogInFront() const;

    GameManager _game;
    ScreenId _screen = ScreenId::Main;
    MainScreen* _main = nullptr;
    GameScreen* _gameScreen = nullptr;
    StatsScreen* _stats = nullptr;
    SettingsPopup* _settings = nullptr;
    CompletionPopup* _completion = nullptr;
    NewGamePopup* _newGame = nullptr;
    GameFrame* _frame = nullptr;
    Button* _btnStats = nullptr;
    Button* _btnSettings = nullptr;
    bool _bannerHidden = false;
};

}  // namespace qb::sudoku
