#include "shell/frame/GameFrame.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogParams.h"
#include "shell/frame/Placement.h"
#include "shell/sound/SoundMgr.h"

namespace qb {

namespace {
std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}
}  // namespace

GameFrame::GameFrame(std::string title) : Node("GameFrame") {
    SetStretch();
    order = 20;  // above the game's board and menus, below the dialogs
    _bar = Add<Node>("TopBar");
    _bar->SetStretch();
    _btnBack = style::AddIconButton(*_bar, "BtnBack", style::Icon::Back, {}, TopBarLayout::kButton);
    _btnBack->AddListener([this] {
        SoundMgr::PlayClick();
        LevelUp();
    });
    _btnPause = style::AddIconButton(*_bar, "BtnPause", style::Icon::Pause, {}, TopBarLayout::kButton);
    _btnPause->AddListener([this] {
        SoundMgr::PlayClick();
        Pause();
    });
    _title = style::AddLabel(*_bar, "Title", std::move(title), style::kFontTitle, style::kTextPrimary, {}, {},
                             true);
    _statusLabel =
        style::AddLabel(*this, "Status", "", style::kFontHeading, style::kTextPrimary, {}, {}, true);
    _statusTarget = _statusLabel;
    // The card's back key: one level up, while this screen is still there to go up from.
    _endCard.onBack = [this, life = ReceiverLife()] {
        if (!life.expired()) LevelUp();
    };
}

GameFrame::~GameFrame() {
    if (!_subscribed) return;
    Observer::Main().RemoveObserver(GameEventsConfig::OnReplayMiniGame,
                                    BusHandler(this, &GameFrame::OnReplay));
    Observer::Main().RemoveObserver(GameEventsConfig::OnBackHomeMenu, BusHandler(this, &GameFrame::OnLeave));
}

Button* GameFrame::AddBarButton(const std::string& name, style::Icon icon) {
    Button* button = style::AddIconButton(*_bar, name, icon, {}, TopBarLayout::kButton);
    _extras.push_back(button);
    return button;
}

void GameFrame::UseStatusLabel(Label* label) {
    _statusTarget = label ? label : _statusLabel;
    _statusLabel->SetActive(!label);
}

void GameFrame::PlaceStatus(const Rect& rect) {
    _statusPlaced = true;
    _statusRect = rect;
}

bool GameFrame::DialogInFront() {
    auto* dialogs = DialogManager::Instance();
    return dialogs && dialogs->CurrentDialog();
}

float GameFrame::GameDeltaTime() {
    return DialogInFront() ? 0.0f : Time::deltaTime();
}

void GameFrame::ShowEndCard(DialogEndRequest request, float delay, std::vector<EndCardButton> extras) {
    _endPanel = nullptr;
    _endCard.Arm(std::move(request), delay, std::move(extras));
    _endShownFor = 0;
}

void GameFrame::ShowEndPanel(std::function<void()> open, float delay) {
    _endCard.Cancel();
    _endPanel = std::move(open);
    _endPanelLeft = delay;
    _endShownFor = 0;
}

bool GameFrame::CanPause() const {
    return !_hooks.canPause || _hooks.canPause();
}

bool GameFrame::OpenPause() {
    auto* dialogs = DialogManager::Instance();
    if (!dialogs || !CanPause() || DialogInFront()) return false;
    Save();
    dialogs->ShowDialog(DialogIndex::DialogPause);
    return true;
}

void GameFrame::Pause() {
    if (_hooks.pause)
        _hooks.pause();
    else
        OpenPause();
}

void GameFrame::LevelUp() {
    CancelEndCard();
    if (_hooks.levelUp) return _hooks.levelUp();
    // Leaving for the hub: the save runs from the topic's handler below.
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
}

void GameFrame::Save() {
    if (_save) _save();
}

bool GameFrame::OnBackKey() {
    if (!ActiveInHierarchy() || DialogInFront()) return false;
    if (_hooks.stepBack && _hooks.stepBack()) return true;
    if (_btnPause->ActiveInHierarchy()) {
        Pause();
        return true;
    }
    LevelUp();
    return true;
}

void GameFrame::Start() {
    Observer::Main().AddObserver(GameEventsConfig::OnReplayMiniGame, BusHandler(this, &GameFrame::OnReplay));
    Observer::Main().AddObserver(GameEventsConfig::OnBackHomeMenu, BusHandler(this, &GameFrame::OnLeave));
    _subscribed = true;
    if (auto* events = EventSystem::Current())
        _keys = events->OnKey([this](Key key) { return key == Key::Back && OnBackKey(); });
    DeviceSettings& device = DeviceSettings::Current();
    _onPause = device.OnPause([this] { Save(); });
    _onQuit = device.OnQuit([this] { Save(); });
}

void GameFrame::Update() {
    const float dt = GameDeltaTime();
    _btnPause->SetActive(CanPause());
    _status.Update(dt);
    _statusTarget->SetText(_status.Text());
    if (_endCard.IsArmed() && !DialogInFront()) {
        _endShownFor += dt;
        // The time the final position had, on the game clock: what the end-to-end tests read.
        if (_endCard.Update(dt)) Log::Info("GameFrame", "end card after " + Seconds(_endShownFor) + " s");
    }
    if (_endPanel && !DialogInFront()) {
        _endShownFor += dt;
        _endPanelLeft -= dt;
        if (_endPanelLeft <= 0) {
            Log::Info("GameFrame", "end card after " + Seconds(_endShownFor) + " s");
            std::function<void()> open = std::move(_endPanel);
            _endPanel = nullptr;
            open();
        }
    }
}

void GameFrame::Layout() {
    const float safeTop = DeviceSettings::Current().SafeArea().top;
    // Only the extras shown take a place (a screen may hide one its neighbour screen shows), in their order.
    std::vector<Button*> shown;
    for (Button* extra : _extras)
        if (extra->activeSelf()) shown.push_back(extra);
    _layout = TopBarLayout::For(size.x, safeTop, static_cast<int>(shown.size()), _btnPause->activeSelf());
    PlaceInRect(*_btnBack, _layout.back);
    PlaceInRect(*_btnPause, _layout.pause);
    for (std::size_t i = 0; i < shown.size(); ++i) PlaceInRect(*shown[i], _layout.extras[i]);
    PlaceInRect(*_title, _layout.title);
    const Rect status = _statusPlaced ? _statusRect
                                      : Rect{TopBarLayout::kMargin, _layout.Bottom(),
                                             size.x - 2 * TopBarLayout::kMargin, kStatusHeight};
    PlaceInRect(*_statusLabel, status);
}

void GameFrame::OnReplay(const ObserverParam*) {
    CancelEndCard();
    _status.ClearEvent();
    if (_hooks.replay) _hooks.replay();
}

void GameFrame::OnLeave(const ObserverParam*) {
    CancelEndCard();
    Save();
}

}  // namespace qb
