#pragma once
// The Ludo screen: the setup menu when it opens, then the board in the same scene. The top bar has the
// back arrow (setup: the hub; in a game: ask, then back to setup) and, during a game, the pause icon. It
// feeds the frame clock and the taps to GameMaster, turns its events into sounds and marks, and opens the
// end card a second after the last token comes home. "levelreplay" starts the same seats again.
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
    static constexpr float kShowEndSeconds = 1.0f;

    explicit LudoScene(std::uint64_t seed);
    ~LudoScene() override;
    const char* TypeName() const override { return "Scene"; }

    void Start() override;
    void Update() override;
    void Layout() override;

    void OnPlay(int playerCount, int numberAI);
    void OnClickBack();
    void OnClickPause();
    void OnLevelReplay(const ObserverParam* param);

    GameMaster& game() { return _game; }

  private:
    void StartGame();
    void OfferSavedGame();
    void BackToSetup();
    void HandleEvents();
    void ShowEndDialog();
    bool OnKey(Key key);
    std::string StatusText() const;
    std::vector<std::string> SeatNames() const;

    GameMaster _game;
    std::vector<Seat> _seats;
    BoardView* _board = nullptr;
    LudoMenu* _menu = nullptr;
    QuestionDialog* _question = nullptr;
    Node* _topBar = nullptr;
    Button* _btnBack = nullptr;
    Button* _btnPause = nullptr;
    Label* _title = nullptr;
    Label* _status = nullptr;
    std::optional<DialogEndRequest> _pendingEnd;
    float _endDelay = 0;
    std::string _lastNews;
    AudioClipPtr _hopClip, _diceClip, _captureClip;
    KeySubscription _keys;
    bool _subscribed = false;
    std::optional<LudoSave> _resume;   // the saved game the setup's fade-out leads into
    LifecycleToken _onPause, _onQuit;  // the game in progress is saved then
    std::shared_ptr<int> _life =
        std::make_shared<int>(0);  // the continue offer answers while the screen lives
};

}  // namespace qb::ludo
