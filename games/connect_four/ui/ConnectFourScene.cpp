#include "games/connect_four/ui/ConnectFourScene.h"

#include "games/connect_four/ui/BoardView.h"
#include "games/connect_four/ui/MenuPanel.h"
#include "games/connect_four/ui/TurnPanel.h"
#include "platform/audio/AudioSynth.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/EventSystem.h"
#include "platform/core/Time.h"
#include "shell/dialogs/DialogEnd.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/boot/LoadingSceneMgr.h"
#include "shell/bus/Observer.h"
#include "shell/boot/ShellServices.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::connect_four {

namespace {
constexpr float kLandVolume = 0.6f;

void PlayClick() {
    if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
}

bool DialogInFront() {
    auto* dialogs = DialogManager::Instance();
    return dialogs && dialogs->CurrentDialog();
}
}  // namespace

ConnectFourScene::ConnectFourScene(ConnectFourSettings settings)
    : Scene(ConnectFourUI::kSceneName), _controller(settings), _ui(_controller) {
    style::AddBackground(*this);

    _board = Add<BoardView>(_controller);
    _input = Add<Node>("BoardInput");
    _input->anchor = {0, 0};
    _input->pivot = {0, 0};
    _input->interactive = true;
    _input->order = 1;
    _input->onPointerDown = [this](const PointerEvent&) { _pressPending = true; };

    _turn = Add<TurnPanel>();
    _turn->order = 2;

    _menu = Add<MenuPanel>();
    _menu->order = 10;
    _menu->computerButton()->AddListener([this] { OnClickComputer(); });
    _menu->twoPlayersButton()->AddListener([this] { OnClickTwoPlayers(); });

    _topBar = Add<Node>("TopBar");
    _topBar->anchor = {0, 0};
    _topBar->pivot = {0, 0};
    _topBar->order = 20;
    _btnHome = style::AddIconButton(*_topBar, "BtnHome", style::Icon::Home, {});
    _btnHome->anchor = {0, 0.5f};
    _btnHome->AddListener([this] { OnClickHome(); });
    _btnSettings = style::AddIconButton(*_topBar, "BtnSetting", style::Icon::Settings, {});
    _btnSettings->anchor = {1, 0.5f};
    _btnSettings->AddListener([this] { OnClickSettings(); });
    style::AddLabel(*_topBar, "Title", ConnectFourUI::kHubTitle, style::kFontHeading, style::kTextPrimary,
                    {600, 100}, {}, true);

    _landClip = SynthesizeClip(UiSound::PieceDrop);
}

ConnectFourScene::~ConnectFourScene() {
    GameSettingMgr::_IsOnMenu = false;
    if (_subscribed)
        Observer::Main().RemoveObserver(GameEventsConfig::OnReplayMiniGame,
                                        CallBackObsever(this, &ConnectFourScene::OnLevelReplay));
}

void ConnectFourScene::Start() {
    Observer::Main().AddObserver(GameEventsConfig::OnReplayMiniGame,
                                 CallBackObsever(this, &ConnectFourScene::OnLevelReplay));
    _subscribed = true;
    ShellServices::Ads().SetBannerView(true);
    GameSettingMgr::_IsOnMenu = true;
}

void ConnectFourScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    _layout = BoardLayout::Compute(size, {safe.top, safe.bottom + kBannerReserve},
                                   _controller.settings().numColumns, _controller.settings().numRows);
    _board->size = size;
    _board->position = {};
    _board->SetLayout(_layout);

    const Rect input = _layout.inputRect();
    _input->position = {input.x, input.y};
    _input->size = {input.w, input.h};

    const Rect header = _layout.headerRect();
    _turn->size = {header.w, header.h};
    _turn->position = header.Center();

    _topBar->position = {0, safe.top};
    _topBar->size = {size.x, BoardLayout::kTopBarHeight};
    const float inset = BoardLayout::kMargin + style::kIconButton / 2;
    _btnHome->position = {inset, 0};
    _btnSettings->position = {-inset, 0};
}

float ConnectFourScene::PointerBoardX() const {
    const EventSystem* events = EventSystem::Current();
    if (!events) return 0;
    return _layout.BoardXAt(_board->WorldToLocal(events->LastPointerPosition()).x);
}

void ConnectFourScene::Update() {
    _ui.Update(Time::deltaTime());
    _menu->opacity = _ui.panelAlpha();
    _menu->SetActive(_ui.panelActive());
    _menu->SetDifficulty(static_cast<int>(GameSettingMgr::_Difficulty));
    GameSettingMgr::_IsOnMenu = _ui.menuShown();

    const bool pressed = _pressPending;
    _pressPending = false;
    // A dialog in front (pause, difficulty) holds the game where it is.
    const bool dialogInFront = DialogInFront();
    if (!dialogInFront) {
        _controller.Update(Time::deltaTime(), {PointerBoardX(), pressed});
        HandleEvents();
    }

    if (_pendingEnd) {
        _endDelay -= Time::deltaTime();
        if (_endDelay <= 0) ShowEndDialog();
    }
    // Once the end dialog is up it says the result itself.
    _turn->Refresh(_controller, dialogInFront ? std::string() : _result);
}

void ConnectFourScene::HandleEvents() {
    for (const GameEvent& event : _controller.events()) {
        if (event.kind != GameEvent::Kind::PieceLanded) continue;
        _board->OnPieceLanded(event.column, event.row);
        if (auto* sound = SoundMgr::Instance()) sound->OnPlayEffectSound(_landClip, kLandVolume);
    }
    if (auto request = _controller.TakeEndDialogRequest()) {
        _result = request->txtShow.empty() ? std::string() : request->txtShow.front();
        _endDelay = _controller.winningLines().empty() ? kShowDrawSeconds : kShowLineSeconds;
        _pendingEnd = std::move(request);
    }
}

void ConnectFourScene::ShowEndDialog() {
    const DialogEndRequest request = *_pendingEnd;
    _pendingEnd.reset();
    auto* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    DialogEndParam param;
    param.typeShow = request.typeShow;
    param.endState = request.endState;
    param.txtShow = request.txtShow;
    // With the text show type the dialog keeps its middle text as it is, so the game puts the winner's
    // line there; again once shown, in case the dialog was re-shown and set itself up after a hide.
    auto fillMiddle = [dialogs, text = _result, life = ReceiverLife()] {
        if (life.expired()) return;
        if (auto* end = dynamic_cast<DialogEnd*>(dialogs->OnGetDialog(DialogIndex::DialogEnd)))
            end->MiddleLabel()->SetText(text);
    };
    if (param.typeShow == EnumDialogEndTypeShow::None) {
        dialogs->ShowDialog(DialogIndex::DialogEnd, param);
        return;
    }
    dialogs->ShowDialog(DialogIndex::DialogEnd, param, fillMiddle);
    fillMiddle();
}

void ConnectFourScene::OnClickComputer() {
    PlayClick();
    auto* dialogs = DialogManager::Instance();
    if (!dialogs) {
        StartComputerGame();
        return;
    }
    // The strength is chosen first; the game starts once the dialog has closed on Select.
    DialogDifficultyParam param;
    param.callBackWhenSelectDone = [this, life = ReceiverLife()] {
        if (!life.expired()) StartComputerGame();
    };
    dialogs->ShowDialog(DialogIndex::DialogDifficulty, param);
}

void ConnectFourScene::StartComputerGame() {
    if (!_ui.menuShown()) return;
    GameSettingMgr::_IsWithAI = true;
    _ui.OnClickComputer(static_cast<int>(GameSettingMgr::_Difficulty));
    _result.clear();
}

void ConnectFourScene::OnClickTwoPlayers() {
    PlayClick();
    if (!_ui.menuShown()) return;
    GameSettingMgr::_IsWithAI = false;
    _ui.OnClickTwoPlayers();
    _result.clear();
}

void ConnectFourScene::OnClickSettings() {
    PlayClick();
    if (_ui.OnClickSettings() != MenuCommand::OpenPauseDialog) return;
    if (auto* dialogs = DialogManager::Instance()) dialogs->ShowDialog(DialogIndex::DialogPause);
}

void ConnectFourScene::OnClickHome() {
    PlayClick();
    if (_ui.OnClickHome() == MenuCommand::PostBackHomeMenu) {
        Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
        return;
    }
    // Back at the menu, a finished game's dialog no longer waits to open.
    _pendingEnd.reset();
}

void ConnectFourScene::OnLevelReplay(const ObserverParam*) {
    if (_ui.OnLevelReplay() != MenuCommand::ReloadScene) return;
    if (auto* loader = LoadingSceneMgr::Instance()) loader->LoadSceneByName(ConnectFourUI::kSceneName, {});
}

}  // namespace qb::connect_four
