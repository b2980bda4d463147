#pragma once
// The Tic-tac-toe screen, built in the shared GameFrame. It owns the play flow and draws what it reads
// there: the start panel with the board-size picker, the play panel with the board, and the campaign's level
// select, all three under the frame's top bar. Taps and game time go in, and each frame the flow's one-off
// events are carried out through the shell (sounds, floating texts, dialogs, ads, analytics, bus topics).
// One level up: level map or start panel from a game, start panel from the level map, hub from there.
#include <memory>
#include <optional>
#include <string>

#include "games/tictactoe/CampaignCatalogue.h"
#include "games/tictactoe/TicTacToePlayFlow.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/frame/GameFrame.h"

namespace qb {
class ObserverParam;
}

namespace qb::tictactoe {

class LevelSelectPanel;
class PlayPanel;
class StartPanel;

class TicTacToeScene : public Scene, public ObserverReceiver {
  public:
    static constexpr const char* kSceneName = "Mini-TicTacToe";
    static constexpr const char* kHubTitle = "Tic Tac Toe";

    TicTacToeScene();
    ~TicTacToeScene() override;
    const char* TypeName() const override { return "Scene"; }

    void Start() override;
    void Update() override;
    void Layout() override;

    const TicTacToePlayFlow& Flow() const { return *_flow; }
    GameFrame* frame() const { return _frame; }

  private:
    void WireStartPanel();
    void WirePlayPanel();
    void WireLevelMode();
    void HandleEvents();
    void Handle(const flow::Event& event);
    void Refresh();
    std::string TurnText() const;
    void ShowPanels(bool playShown, float duration);
    void OpenEndDialog(const EndDialogData& data);
    void OnClickComputer();
    void OnClickBack();
    void LevelUp();
    bool StepBack();
    bool InRunningGame() const;
    void OpenPauseDialog();
    void Float(const std::string& text, float timeShow, bool isFly);

    void OnNextLevel(const ObserverParam* param);
    void OnContinue(const ObserverParam* param);
    // "levelreplay" and "nextlevel": the end dialog, when it is in front, hides before the new game.
    void AfterEndDialog(void (TicTacToePlayFlow::*answer)());
    void OfferSavedGame();

    CampaignCatalogue _catalogue;
    std::unique_ptr<TicTacToePlayFlow> _flow;
    StartPanel* _start = nullptr;
    PlayPanel* _play = nullptr;
    LevelSelectPanel* _levels = nullptr;
    GameFrame* _frame = nullptr;
    TypeBoard _shownType = TypeBoard::Line_3;
    bool _subscribed = false;
    std::shared_ptr<int> _life =
        std::make_shared<int>(0);  // the continue offer answers while the screen lives
};

}  // namespace qb::tictactoe
