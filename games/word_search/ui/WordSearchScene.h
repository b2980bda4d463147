#pragma once
// The Word Search scene, "Mini-WordSearch": the controller and its two screens in the shared GameFrame. It
// carries the controller's requests to the shell (the level-start interstitial, the end card), saves through
// the frame (leaving, the pause dialog, the background, quitting), and answers Replay by starting the same
// mode, difficulty and category again. The frame's back arrow goes from a board to the menu and from the
// menu to the hub; the house beside the pause goes to the hub; the back key pauses a board.
#include <memory>

#include "games/word_search/WordSearchController.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/SceneManager.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/frame/GameFrame.h"

namespace qb::word_search {

class GameScreen;
class MainScreen;

class WordSearchScene : public Scene, public ObserverReceiver {
  public:
    static constexpr const char* kSceneName = "Mini-WordSearch";
    static constexpr const char* kHubTitle = "Word Search";
    static constexpr float kBannerReserve = 176;

    enum class ScreenId { Main, Game };

    WordSearchScene();
    explicit WordSearchScene(WordSearchContent content);
    ~WordSearchScene() override;
    const char* TypeName() const override { return "Scene"; }

    void Start() override;
    void Update() override;
    void Layout() override;

    WordSearchController& controller() { return *_controller; }
    ScreenId screen() const { return _screen; }
    void ShowScreen(ScreenId screen);
    void OnLevelReplay();
    GameFrame* frame() const { return _frame; }

  private:
    void OnClickBack();
    void OnClickHome();
    void ShowEndCard();

    std::unique_ptr<WordSearchController> _controller;
    MainScreen* _main = nullptr;
    GameScreen* _game = nullptr;
    ScreenId _screen = ScreenId::Main;
    BoardState _lastState = BoardState::None;
    GameFrame* _frame = nullptr;
    Button* _btnHome = nullptr;
};

}  // namespace qb::word_search
