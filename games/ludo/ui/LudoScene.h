#pragma once
// The Ludo screen, built in the shared GameFrame: the setup menu when it opens, then the board in the same
// scene. The bar's back arrow goes one level up (setup: the hub; in a game: ask, then back to setup), its
// pause shows during a game. It feeds game time and the taps to GameMaster, turns its events into sounds,
// marks and the status line (the game's own words after three sixes, for a moment), and hands the end card
// to the frame. Replay starts the same seats again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/ludo/GameMaster.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/frame/GameFrame.h"

namespace qb {
class ObserverParam;
}

namespace qb::ludo {

class BoardView;
class LudoMenu;
class QuestionDialog;

class LudoScene : public Scene, public ObserverReceiver {
  public:
    static constexpr const char* kSceneName = "Mini-Ludo";
    static constexpr const char* kHubTitle = "Ludo";

    explicit LudoScene(std::uint64_t seed);
    ~LudoScene() override;
    const char* TypeName() const override { return "Scene"; }

    void Start() override;
    void Update() override;
    void Layout() override;

    void OnPlay(int playerCount, int numberAI);
    void OnClickBack();
    void OnLevelReplay();

    GameMaster& game() { return _game; }
    GameFrame* frame() const { return _frame; }

  private:
    void StartGame();
    void OfferSavedGame();
    void BackToSetup();
    void HandleEvents();
    std::string StatusText() const;
    std::vector<std::string> SeatNames() const;

    GameMaster _game;
    std::vector<Seat> _seats;
    BoardView* _board = nullptr;
    LudoMenu* _menu = nullptr;
    QuestionDialog* _question = nullptr;
    GameFrame* _frame = nullptr;
    Label* _status = nullptr;  // the frame's status line, placed by LudoLayout
    AudioClipPtr _hopClip, _diceClip, _captureClip;
    std::optional<LudoSave> _resume;  // the saved game the setup's fade-out leads into
    std::shared_ptr<int> _life =
        std::make_shared<int>(0);  // the continue offer answers while the screen lives
};

}  // namespace qb::ludo
