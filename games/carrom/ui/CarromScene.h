#pragma once
// The Carrom screen, built in the shared GameFrame: the table with its two placement sliders and side
// panels under the frame's bar (back, the house as a bar button, pause in a match), the turn banner and the
// red's message, the status line in the free slider band (whose turn, and after the computer's shot what it
// did), and the menu over it all when the screen opens. It feeds the pointer to CarromMatch in board
// units, plays its sounds, opens the revive offer, hands the end card to the frame, and answers Replay by
// reloading itself straight into the same kind of match.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/carrom/CarromMatch.h"
#include "games/carrom/ui/BoardLayout.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/frame/GameFrame.h"

namespace qb {
class ObserverParam;
}

namespace qb::carrom {

class BoardView;
class MenuPanel;
class SidePanel;

// What Replay starts again without the menu.
struct MatchMode {
    bool vsComputer = true;
    int difficulty = 1;
};

class CarromScene : public Scene, public ObserverReceiver {
  public:
    static constexpr const char* kSceneName = "Mini-Carrom";
    static constexpr const char* kHubTitle = "Carrom";
    static constexpr float kBannerReserve = 170;   // the ad banner strip at the bottom
    static constexpr float kBannerSeconds = 1.0f;  // the turn banner's time on screen
    static constexpr float kConfirmSeconds = 2.5f;

    CarromScene();
    ~CarromScene() override;
    const char* TypeName() const override { return "Scene"; }

    void Start() override;
    void Update() override;
    void Layout() override;

    void OnPlay(MatchMode mode);
    void OnClickBack();
    void OnClickHome();
    void OnLevelReplay();

    const CarromMatch& match() const { return _match; }
    const BoardLayout& layout() const { return _layout; }
    GameFrame* frame() const { return _frame; }

    // The mode the next opening of the screen starts at once (set by Replay).
    static inline std::optional<MatchMode> s_replay;

  private:
    void OfferSavedGame();
    void ContinueMatch(const CarromSave& save);
    // The steps of Update, in order.
    void AdvanceMatch(float dt);
    void HandleEvents();  // sounds, banners and dialogs for what the match reports
    void WaitForEndCard();
    void TellComputerShot();  // once the computer's shot has come to rest: what it did, on the status line
    std::string TurnText() const;
    void AnimateBanner(float dt);
    void AnimateRedMessage(float dt);
    void ExpireLeaveConfirmation();
    void RefreshSidePanels();
    void SyncSliders();   // the placement slider of a person about to shoot
    void ShowHint();      // how to shoot, on the rail, for a side's first turns
    void SyncControls();  // the pause button and the menu follow the match and the settings
    void FinishLeaving();

    void ShowBanner(const std::string& text);
    void ShowRedMessage(bool show);
    void OfferRevive();
    void BackToMenu();
    void LeaveToHub();
    // A match in progress asks before it is left: the first press warns, a second within a moment leaves.
    bool ConfirmLeave();

    CarromMatch _match;
    MatchMode _mode;
    BoardLayout _layout;
    BoardView* _board = nullptr;
    Node* _input = nullptr;
    Slider* _slider[2] = {};
    SidePanel* _panel[2] = {};
    MenuPanel* _menu = nullptr;
    GameFrame* _frame = nullptr;
    Button* _btnHome = nullptr;
    Panel* _banner = nullptr;
    Label* _txtBanner = nullptr;
    float _bannerLeft = 0;
    Panel* _redBox = nullptr;
    Label* _txtMessage = nullptr;
    Label* _txtHint = nullptr;  // on the shooter's rail for a player's first turns
    bool _redShown = false;
    float _redScale = 0;
    std::shared_ptr<int> _life =
        std::make_shared<int>(0);  // the continue offer answers while the screen lives
    // The computer's shot being watched: what it pocketed, whether it fouled, its lives before.
    struct ComputerShotSeen {
        std::vector<CoinKind> pocketed;
        bool foul = false;
        int livesBefore = 0;
    };
    std::optional<ComputerShotSeen> _computerShot;
    float _confirmLeft = 0;
    bool _leaving = false;
    AudioClipPtr _clipShot, _clipHit, _clipPocket, _clipFoul, _clipRail;
};

// The end card's line as the card shows it: a match lost on fouls puts the reason on its own line and the
// score under it, instead of letting a phone-width card wrap in the middle of the score.
std::string EndCardLine(std::string line);
// What the computer's shot did, in a short line: "Computer pocketed a black", "Computer fouled: a life lost".
std::string ComputerShotLine(const std::vector<CoinKind>& pocketed, bool foul, bool lifeLost);

}  // namespace qb::carrom
