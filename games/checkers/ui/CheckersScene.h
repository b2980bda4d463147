#pragma once
// The game screen "Mini-Checkers", built in the shared GameFrame: the timer as the top bar's title, its back
// arrow one level up (to the menu, without an advertisement; a game in progress asks first), the two sides'
// cards with their counts, the turn banner (the frame's status line) with the forfeit control beside it
// (tap twice: it gives the game to the other side), the 3D board, and the shared end card with a Menu
// button of its own. The game model does the play; this screen forwards taps and game time to it and shows
// what it reports.
#include <memory>
#include <optional>

#include "games/checkers/CheckersGame.h"
#include "games/checkers/ui/GameAudio.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/frame/GameFrame.h"

namespace qb::checkers {

class BoardView;
class LeaveConfirmPanel;
class PlayerCard;
class TurnTextChanger;

class CheckersScene : public Scene {
  public:
    static constexpr float kForfeitConfirmSeconds = 3.0f;

    explicit CheckersScene(GameSetup setup, int volumePercent);
    // From the stored options.
    CheckersScene();
    // What the menu hands to the next game screen: a saved game to continue (else the stored options start
    // a new one), and whether the menu just came back from a game (then it does not offer that game again).
    struct Handover {
        std::optional<CheckersSave> resume;
        bool backFromGame = false;
    };
    static Handover& Next();
    ~CheckersScene() override;

    void Start() override;
    void Update() override;
    void Layout() override;

    void OnTileTapped(TileIndex tile);
    void OnClickForfeit();
    // The back arrow and the back key: a game in progress asks first, a finished one goes to the menu.
    void OnClickBack();
    // Straight to the menu.
    void OnBackMenu();

    CheckersGame& Game() { return *_game; }
    BoardView& Board() { return *_board; }
    GameAudio& Audio() { return _audio; }

  private:
    void HandleEvents();
    void ShowGameOver(PawnColor winner);
    void RefreshHud();
    std::string TurnText() const;

    std::unique_ptr<CheckersGame> _game;
    GameAudio _audio;
    BoardView* _board = nullptr;
    GameFrame* _frame = nullptr;
    Button* _btnForfeit = nullptr;
    Label* _txtTimer = nullptr;
    PlayerCard* _cardWhite = nullptr;
    PlayerCard* _cardBlack = nullptr;
    Node* _bannerArea = nullptr;
    TurnTextChanger* _banner = nullptr;  // slides within its area
    Label* _txtHint = nullptr;
    LeaveConfirmPanel* _leaveConfirm = nullptr;
    float _forfeitConfirm = 0;
    bool _leaving = false;
};

}  // namespace qb::checkers
