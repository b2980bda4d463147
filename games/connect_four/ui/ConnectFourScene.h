#pragma once
// The Connect Four screen, built in the shared GameFrame: the board, the two sides' chips with the frame's
// status line under them, and the menu over it all when the screen opens. It feeds the pointer to
// GameController once a frame, carries out ConnectFourMenuFlow's answers (back from a game to the menu, from
// the menu to the hub, the same game again on Replay), and hands the end card to the frame.
#include <memory>
#include <optional>
#include <string>

#include "games/connect_four/ConnectFourMenuFlow.h"
#include "games/connect_four/GameController.h"
#include "games/connect_four/ui/BoardLayout.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/frame/GameFrame.h"

namespace qb {
class ObserverParam;
}

namespace qb::connect_four {

class BoardView;
class MenuPanel;
class TurnPanel;

class ConnectFourScene : public Scene, public ObserverReceiver {
  public:
    static constexpr float kBannerReserve = 170;  // the banner strip at the bottom, and a little air
    static constexpr float kShowLineSeconds = kEndCardDelaySeconds;  // the final position before the card

    explicit ConnectFourScene(ConnectFourSettings settings = {});
    ~ConnectFourScene() override;
    const char* TypeName() const override { return "Scene"; }

    void Start() override;
    void Update() override;
    void Layout() override;

    // The menu's buttons.
    void OnClickComputer();
    void OnClickTwoPlayers();
    // The top bar's back arrow: from a game to the menu, from the menu to the hub.
    void OnClickBack();
    void OnLevelReplay();

    const GameController& controller() const { return _controller; }
    const ConnectFourMenuFlow& ui() const { return _menuFlow; }
    const BoardLayout& layout() const { return _layout; }
    GameFrame* frame() const { return _frame; }
    // Whose turn, in the shared words ("Your turn", "Computer's turn", "Player 2's turn"); empty at the end.
    std::string TurnText() const;

  private:
    void StartComputerGame();
    void OfferSavedGame();
    void HandleEvents();
    float PointerBoardX() const;

    GameController _controller;
    ConnectFourMenuFlow _menuFlow;
    BoardLayout _layout;
    BoardView* _board = nullptr;
    Node* _input = nullptr;
    TurnPanel* _turn = nullptr;
    MenuPanel* _menu = nullptr;
    GameFrame* _frame = nullptr;
    std::shared_ptr<int> _life =
        std::make_shared<int>(0);  // the continue offer answers while the screen lives
    bool _pressPending = false;
    std::string _result;
    AudioClipPtr _landClip;
};

}  // namespace qb::connect_four
