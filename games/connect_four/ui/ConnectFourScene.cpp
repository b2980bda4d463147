#include "games/connect_four/ui/ConnectFourScene.h"

#include "games/connect_four/ui/BoardView.h"
#include "games/connect_four/ui/MenuPanel.h"
#include "games/connect_four/ui/TurnPanel.h"
#include "platform/audio/AudioSynth.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/EventSystem.h"
#include "shell/boot/LoadingSceneMgr.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/dialogs/ContinueOffer.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/frame/PlayWords.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::connect_four {

namespace {
constexpr float kLandVolume = 0.6f;
// Text shades of the two sides that keep 4.5:1 on the light background.
constexpr Color kBlueText = Color::Hex(0x1D4ED8);
constexpr Color kRedText = Color::Hex(0xB91C1C);
}  // namespace

ConnectFourScene::ConnectFourScene(ConnectFourSettings settings)
    : Scene(ConnectFourMenuFlow::kSceneName), _controller(settings), _menuFlow(_controller) {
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

    _frame = Add<GameFrame>(ConnectFourMenuFlow::kHubTitle);
    _frame->SetHooks({
        .levelUp = [this] { OnClickBack(); },
        .replay = [this] { OnLevelReplay(); },
        // The menu has nothing to pause.
        .canPause = [this] { return !_menuFlow.menuShown(); },
    });
    _frame->Status().SetTurnSource([this] { return TurnText(); });
    _frame->SetSave([this] { _controller.SaveProgress(); });

    _landClip = SynthesizeClip(UiSound::PieceDrop);
}

ConnectFourScene::~ConnectFourScene() {
    GameSettingMgr::_IsOnMenu = false;
}

void ConnectFourScene::Start() {
    ShellServices::Ads().SetBannerView(true);
    GameSettingMgr::_IsOnMenu = true;
    OfferSavedGame();
}

void ConnectFourScene::OfferSavedGame() {
    auto saved = _controller.ReadSavedGame();
    if (!saved) return;
    const bool vsComputer = saved->typePlay == PlayType::AI;
    const int moves = saved->Moves();
    const std::string who =
        vsComputer
            ? "Against the Computer (" + std::string(DifficultyName(static_cast<int>(saved->aiType))) + ")"
            : std::string("Two players");
    const std::string detail = who + ", " + std::to_string(moves) + (moves == 1 ? " move." : " moves.");
    ShowContinueOffer({ConnectFourMenuFlow::kHubTitle, detail,
                       [this, save = *saved, vsComputer] {
                           if (!_menuFlow.menuShown() || !_controller.Restore(save)) return;
                           GameSettingMgr::_IsWithAI = vsComputer;
                           _menuFlow.OnContinueSavedGame(vsComputer, static_cast<int>(save.aiType));
                           _result.clear();
                       },
                       nullptr, _life});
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
    _frame->PlaceStatus(TurnPanel::TurnLineRect(header));
}

std::string ConnectFourScene::TurnText() const {
    if (_controller.isLoading() || _controller.gameOver() || _controller.turnLabel().empty()) return {};
    if (_controller.typePlay() == PlayType::AI)
        return _controller.isPlayersTurn() ? TurnWords::kYou : TurnWords::kComputer;
    return TurnWords::Player(_controller.isPlayersTurn() ? 1 : 2);
}

float ConnectFourScene::PointerBoardX() const {
    const EventSystem* events = EventSystem::Current();
    if (!events) return 0;
    return _layout.BoardXAt(_board->WorldToLocal(events->LastPointerPosition()).x);
}

void ConnectFourScene::Update() {
    _menuFlow.Update(Time::deltaTime());
    _menu->opacity = _menuFlow.panelAlpha();
    _menu->SetActive(_menuFlow.panelActive());
    _menu->SetDifficulty(static_cast<int>(GameSettingMgr::_Difficulty));
    GameSettingMgr::_IsOnMenu = _menuFlow.menuShown();

    const bool pressed = _pressPending;
    _pressPending = false;
    // A dialog in front (pause, difficulty) holds the game where it is.
    const bool dialogInFront = GameFrame::DialogInFront();
    if (!dialogInFront) {
        _controller.Update(GameFrame::GameDeltaTime(), {PointerBoardX(), pressed});
        HandleEvents();
    }
    // Once the end dialog is up it says the result itself.
    _turn->Refresh(_controller, dialogInFront ? std::string() : _result);
    // Lighter tints in the dark theme keep the turn readable on the dark background.
    _frame->StatusLabel()->color = _controller.isPlayersTurn()
                                       ? style::Themed(kBlueText, Color::Hex(0x93C5FD))
                                       : style::Themed(kRedText, Color::Hex(0xFCA5A5));
}

void ConnectFourScene::HandleEvents() {
    for (const GameEvent& event : _controller.events()) {
        if (event.kind != GameEvent::Kind::PieceLanded) continue;
        _board->OnPieceLanded(event.column, event.row);
        if (auto* sound = SoundMgr::Instance()) sound->OnPlayEffectSound(_landClip, kLandVolume);
    }
    if (auto request = _controller.TakeEndDialogRequest()) {
        _result = request->txtShow.empty() ? std::string() : request->txtShow.front();
        _frame->ShowEndCard(std::move(*request), kShowLineSeconds);
    }
}

void ConnectFourScene::OnClickComputer() {
    SoundMgr::PlayClick();
    auto* dialogs = DialogManager::Instance();
    if (!dialogs) {
        StartComputerGame();
        return;
    }
    // The strength is chosen first; the game starts once the dialog has closed on Select.
    DialogDifficultyParam param;
    param.offerExpert = true;
    param.callBackWhenSelectDone = [this, life = ReceiverLife()] {
        if (!life.expired()) StartComputerGame();
    };
    dialogs->ShowDialog(DialogIndex::DialogDifficulty, param);
}

void ConnectFourScene::StartComputerGame() {
    if (!_menuFlow.menuShown()) return;
    GameSettingMgr::_IsWithAI = true;
    _menuFlow.OnClickComputer(static_cast<int>(GameSettingMgr::_Difficulty));
    _result.clear();
}

void ConnectFourScene::OnClickTwoPlayers() {
    SoundMgr::PlayClick();
    if (!_menuFlow.menuShown()) return;
    GameSettingMgr::_IsWithAI = false;
    _menuFlow.OnClickTwoPlayers();
    _result.clear();
}

void ConnectFourScene::OnClickBack() {
    // A game left for the menu is kept for next time.
    _controller.SaveProgress();
    if (_menuFlow.OnClickHome() == MenuCommand::PostBackHomeMenu) {
        Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
        return;
    }
    // Back at the menu, a finished game's dialog no longer waits to open.
    _frame->CancelEndCard();
    _result.clear();
}

void ConnectFourScene::OnLevelReplay() {
    _result.clear();
    _controller.saveSlot().Remove();
    if (_menuFlow.OnLevelReplay() != MenuCommand::ReloadScene) return;
    if (auto* loader = LoadingSceneMgr::Instance())
        loader->LoadSceneByName(ConnectFourMenuFlow::kSceneName, {});
}

}  // namespace qb::connect_four
