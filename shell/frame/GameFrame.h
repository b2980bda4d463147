#pragma once
// The frame every game screen is built in. A game adds one GameFrame to its scene and fills in only what is
// its own: the board, its hooks and its words. The frame owns what must behave the same in every game:
//
//   - the top bar (TopBarLayout): BtnBack, the title, BtnPause where there is something to pause, and extra
//     buttons of the same size between them;
//   - the back key: a dialog in front takes it first (DialogManager), then the game's own step back (a
//     sub-screen, a leave question), then the pause dialog while a game runs, then one level up;
//   - the game clock: GameDeltaTime() stops while a dialog is in front (the pause dialog among them);
//   - the end card: ShowEndCard keeps the final position in view for kEndCardDelaySeconds of that clock,
//     then opens DialogEnd, whose back key goes one level up;
//   - Replay ("levelreplay"): the pending card is dropped and the game's replay hook starts the same game;
//   - saves: the game's save hook runs on pause, when the app goes to the background or quits, and when
//     the screen is left (one level up, or Home from a dialog);
//   - the status line: whose turn it is, always current, with the game's words after a special event.
//
//   _frame = Add<GameFrame>("2048");
//   _frame->SetHooks({.replay = [this] { _game.OnLevelReplay(); }});
//   _frame->SetSave([this] { _game.Save(); });
//   ...
//   if (auto request = _game.TakeEndDialogRequest()) _frame->ShowEndCard(std::move(*request));
#include <functional>
#include <string>
#include <vector>

#include "platform/device/DeviceSettings.h"
#include "platform/scene/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/dialogs/DialogEndTypes.h"
#include "shell/dialogs/EndCard.h"
#include "shell/frame/StatusLine.h"
#include "shell/frame/TopBarLayout.h"
#include "shell/style/Style.h"

namespace qb {

class ObserverParam;

struct GameFrameHooks {
    // The game's own step back (close a sub-screen or popup, ask before leaving); true when it took the key.
    std::function<bool()> stepBack = nullptr;
    // One level up: the game's menu where it has one. Unset: the hub.
    std::function<void()> levelUp = nullptr;
    // Replay: the same mode, size and strength again at once, without the menu.
    std::function<void()> replay = nullptr;
    // Whether there is something to pause now (a game running, not a menu). Unset: always.
    std::function<bool()> canPause = nullptr;
    // What the pause control does when the game's model takes part (it then calls OpenPause). Unset:
    // OpenPause.
    std::function<void()> pause = nullptr;
};

class GameFrame : public Node, public ObserverReceiver {
  public:
    explicit GameFrame(std::string title);
    ~GameFrame() override;
    const char* TypeName() const override { return "GameFrame"; }

    void SetHooks(GameFrameHooks hooks) { _hooks = std::move(hooks); }
    // The game's save, run on pause, on going to the background or quitting, and on leaving the screen.
    void SetSave(std::function<void()> save) { _save = std::move(save); }

    // ---- the top bar ----
    Node* TopBar() const { return _bar; }
    Button* BackButton() const { return _btnBack; }
    Button* PauseButton() const { return _btnPause; }
    Label* Title() const { return _title; }
    void SetTitle(std::string title) { _title->SetText(std::move(title)); }
    // An extra bar button of the bar's size, between the title and the pause; the first sits nearest it.
    Button* AddBarButton(const std::string& name, style::Icon icon);
    const TopBarLayout& Bar() const { return _layout; }
    // Where the game's own content may start (the bar's bottom edge, in the scene's coordinates).
    float ContentTop() const { return _layout.Bottom(); }

    // ---- the status line ----
    StatusLine& Status() { return _status; }
    Label* StatusLabel() const { return _statusLabel; }
    // A game whose turn line is a widget of its own (a banner that slides in) hands it over: the frame
    // writes the status into it every frame, and its own line stays hidden.
    void UseStatusLabel(Label* label);
    // The line's rectangle in the scene's coordinates; by default a band right under the bar.
    void PlaceStatus(const Rect& rect);
    static constexpr float kStatusHeight = 90;

    // ---- the clock and the end ----
    static bool DialogInFront();
    // This frame's game time: stopped while a dialog is in front.
    static float GameDeltaTime();
    // Shows the shared end card once the final position has been in view for `delay` of game time; extras
    // are the game's own buttons on it ("Menu"), in the row above Home and Replay.
    void ShowEndCard(DialogEndRequest request, float delay = kEndCardDelaySeconds,
                     std::vector<EndCardButton> extras = {});
    // A game whose end panel carries more (statistics, Next level) opens its own panel, laid out as the
    // shared card (EndCardLayout), on the same clock: `open` runs once the final position has had `delay`.
    void ShowEndPanel(std::function<void()> open, float delay = kEndCardDelaySeconds);
    void CancelEndCard() {
        _endCard.Cancel();
        _endPanel = nullptr;
    }
    bool EndCardPending() const { return _endCard.IsArmed() || _endPanel != nullptr; }

    // ---- what the controls do (a game may call them from its own controls) ----
    // The pause dialog, after the save; false when there is nothing to pause or a dialog is in front.
    bool OpenPause();
    void LevelUp();
    void Save();
    // The back key after the dialogs: the game's step back, the pause, one level up.
    bool OnBackKey();

    void Start() override;
    void Update() override;
    void Layout() override;

  private:
    void OnReplay(const ObserverParam* param);
    void OnLeave(const ObserverParam* param);
    bool CanPause() const;
    void Pause();

    GameFrameHooks _hooks;
    std::function<void()> _save;
    Node* _bar = nullptr;
    Button* _btnBack = nullptr;
    Button* _btnPause = nullptr;
    Label* _title = nullptr;
    std::vector<Button*> _extras;
    Label* _statusLabel = nullptr;
    Label* _statusTarget = nullptr;  // where the status is written: the frame's line or the game's
    bool _statusPlaced = false;
    Rect _statusRect;
    StatusLine _status;
    TopBarLayout _layout;
    PendingEndCard _endCard;
    float _endShownFor = 0;  // game time the final position has been in view
    std::function<void()> _endPanel;
    float _endPanelLeft = 0;
    KeySubscription _keys;
    LifecycleToken _onPause, _onQuit;
    bool _subscribed = false;
};

}  // namespace qb
