#include "games/tictactoe/ui/TicTacToeScene.h"

#include <type_traits>

#include "games/tictactoe/VersusComputerTurns.h"
#include "games/tictactoe/ui/BoardTypeStrip.h"
#include "games/tictactoe/ui/BoardView.h"
#include "games/tictactoe/ui/LevelSelectPanel.h"
#include "games/tictactoe/ui/PlayPanel.h"
#include "games/tictactoe/ui/StartPanel.h"
#include "games/tictactoe/ui/TurnIndicator.h"
#include "games/tictactoe/ui/WinLengthIndicator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/routines/Tween.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/dialogs/ContinueOffer.h"
#include "shell/dialogs/DialogFloatingText.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/EndCard.h"
#include "shell/frame/PlayWords.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::tictactoe {
namespace {

void PlayClip(const char* path) {
    if (auto* sound = SoundMgr::Instance()) sound->OnPlayEffectSound(Audio::Clip(path), 1.0f);
}

TicTacToeServices ShellBackedServices() {
    TicTacToeServices s;
    s.isRewardReady = [] { return ShellServices::Ads().IsRewardedReady(); };
    s.showReward = [](std::function<void()> ok, std::function<void()> fail) {
        ShellServices::Ads().ShowRewarded(std::move(ok), std::move(fail));
    };
    s.isShowInterAll = [] { return GameSettingMgr::_IsShowInterAll; };
    s.showInterstitial = [](std::function<void()> done) {
        ShellServices::Ads().OnInterstitialView(std::move(done));
    };
    return s;
}

TicTacToeFlowOptions FlowOptions() {
    TicTacToeFlowOptions options;
    // Drawn from the shared generator, so a run started with --seed plays the same computer every time.
    options.aiSeed = Random::Engine()();
    return options;
}

int SharedDifficulty() {
    return static_cast<int>(GameSettingMgr::_Difficulty);
}

}  // namespace

TicTacToeScene::TicTacToeScene() : Scene(kSceneName), _catalogue(CampaignCatalogue::LoadFromContent()) {
    _flow = std::make_unique<TicTacToePlayFlow>(ShellBackedServices(), FlowOptions(), &_catalogue);
    _flow->SetSharedDifficulty(SharedDifficulty());
    style::AddBackground(*this);
    _start = Add<StartPanel>();
    _start->order = 1;
    _play = Add<PlayPanel>();
    _play->order = 2;
    _play->SetActive(false);
    _play->opacity = 0;
    _levels = Add<LevelSelectPanel>(_catalogue);
    _levels->order = 3;
    _frame = Add<GameFrame>(kHubTitle);
    _frame->SetHooks({
        .stepBack = [this] { return StepBack(); },
        .levelUp = [this] { LevelUp(); },
        .replay = [this] { AfterEndDialog(&TicTacToePlayFlow::OnLevelReplay); },
        .canPause = [this] { return InRunningGame(); },
        .pause = [this] { _flow->OnClickSettings(); },
    });
    // The game in progress is kept on pause, in the background, on quitting and on leaving.
    _frame->SetSave([this] { _flow->SaveProgress(); });
    _frame->Status().SetTurnSource([this] { return _flow->IsPlayPanelShown() ? TurnText() : std::string(); });
    WireStartPanel();
    WirePlayPanel();
    WireLevelMode();
    Refresh();
}

TicTacToeScene::~TicTacToeScene() {
    _flow->SaveProgress();  // leaving the screen keeps the game for next time
    GameSettingMgr::_IsOnMenu = false;
    if (!_subscribed) return;
    Observer::Main().RemoveObserver(GameEventsConfig::OnPlayNextLevelMiniGame,
                                    BusHandler(this, &TicTacToeScene::OnNextLevel));
    Observer::Main().RemoveObserver(GameEventsConfig::OnContinueMiniGame,
                                    BusHandler(this, &TicTacToeScene::OnContinue));
}

void TicTacToeScene::Start() {
    Observer::Main().AddObserver(GameEventsConfig::OnPlayNextLevelMiniGame,
                                 BusHandler(this, &TicTacToeScene::OnNextLevel));
    Observer::Main().AddObserver(GameEventsConfig::OnContinueMiniGame,
                                 BusHandler(this, &TicTacToeScene::OnContinue));
    _subscribed = true;
    GameSettingMgr::_IsOnMenu = true;
    OfferSavedGame();
    HandleEvents();
}

void TicTacToeScene::OfferSavedGame() {
    auto saved = _flow->ReadSavedGame();
    if (!saved) return;
    std::string detail = saved->campaignLevel > 0 ? "Level " + std::to_string(saved->campaignLevel)
                         : saved->play == TypePlay::AI
                             ? std::string("Against the Computer (") + DifficultyName(saved->difficulty) + ")"
                             : std::string("Two players");
    const int marks = static_cast<int>(saved->moves.size());
    detail += " on the " + BoardLabel(saved->board) + " board, " + std::to_string(marks) +
              (marks == 1 ? " mark." : " marks.");
    ShowContinueOffer({kHubTitle, detail,
                       [this, save = *saved] {
                           if (_flow->IsPlayPanelShown() || !_flow->Restore(save)) return;
                           GameSettingMgr::_IsWithAI = save.play == TypePlay::AI;
                           HandleEvents();
                       },
                       nullptr, _life});
}

void TicTacToeScene::WireStartPanel() {
    BoardTypeStrip* picker = _start->Picker();
    picker->onLeft = [this] { _flow->OnClickLeft(); };
    picker->onRight = [this] { _flow->OnClickRight(); };
    picker->onEndDrag = [this](float offset, float range, bool movedRight) {
        _flow->OnPickerEndDrag(offset, range, movedRight);
    };
    _start->ComputerButton()->AddListener([this] { OnClickComputer(); });
    _start->TwoPlayersButton()->AddListener([this] {
        GameSettingMgr::_IsWithAI = false;
        _flow->OnClickTwoPlayers();
    });
    _start->CampaignButton()->AddListener([this] {
        SoundMgr::PlayClick();
        _levels->Open();
    });
}

void TicTacToeScene::WirePlayPanel() {
    BoardView* board = _play->Board();
    board->onHeld = [this](std::optional<BoardCell> cell) { _flow->OnPointerHeld(cell); };
    board->onReleased = [this](std::optional<BoardCell> cell) { _flow->OnPointerReleased(cell); };
    _play->UndoButton()->AddListener([this] {
        SoundMgr::PlayClick();
        _flow->OnClickUndo();
    });
    _play->HintButton()->AddListener([this] {
        SoundMgr::PlayClick();
        _flow->OnClickHint();
    });
}

void TicTacToeScene::WireLevelMode() {
    _levels->onPlayLevel = [this](int level) {
        GameSettingMgr::_IsWithAI = true;
        _flow->OnPlayCampaignLevel(level);
    };
    _levels->onRefused = [this](const std::string& text, float time) { Float(text, time, true); };
}

void TicTacToeScene::Update() {
    // A dialog in front (pause, end) holds the game where it is.
    _flow->Advance(GameFrame::GameDeltaTime());
    HandleEvents();
    _play->Board()->Tick(_flow->Now());
    Refresh();
}

void TicTacToeScene::HandleEvents() {
    // Handling an event can start a game, which queues more; drain until quiet.
    for (int round = 0; round < 4; ++round) {
        std::vector<flow::Event> events = _flow->TakeEvents();
        if (events.empty()) return;
        for (const flow::Event& event : events) Handle(event);
    }
}

void TicTacToeScene::Handle(const flow::Event& event) {
    BoardView* board = _play->Board();
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, flow::PlaySound>) {
                switch (e.sound) {
                    case flow::Sound::Click:
                        SoundMgr::PlayClick();
                        break;
                    case flow::Sound::Tick:
                        PlayClip("synth/pop");
                        break;
                    case flow::Sound::Win:
                        PlayClip("synth/success");
                        break;
                    case flow::Sound::Lose:
                        PlayClip("synth/fail");
                        break;
                    case flow::Sound::Draw:
                        PlayClip("synth/whoosh");
                        break;
                }
            } else if constexpr (std::is_same_v<E, flow::FloatingText>) {
                Float(e.text, e.timeShow, e.isFly);
            } else if constexpr (std::is_same_v<E, flow::TrackEvent>) {
                ShellServices::Analytics().OnTrackingEvent(e.eventName, e.paramValue);
            } else if constexpr (std::is_same_v<E, flow::MarkPlaced>) {
                if (_flow->Layout().type != _shownType) {
                    _shownType = _flow->Layout().type;
                    board->SetLayout(_flow->Layout());
                }
                board->PlaceMark(e.cell, e.symbol, e.animated);
            } else if constexpr (std::is_same_v<E, flow::CellBlocked>) {
                if (_flow->Layout().type != _shownType) {
                    _shownType = _flow->Layout().type;
                    board->SetLayout(_flow->Layout());
                }
                board->PlaceBlocked(e.cell);
            } else if constexpr (std::is_same_v<E, flow::MarksHidden>) {
                board->HideMarks(e.cells);
            } else if constexpr (std::is_same_v<E, flow::AllMarksHidden>) {
                board->HideAllMarks();
            } else if constexpr (std::is_same_v<E, flow::HintShown>) {
                board->PlayHintEffect(e.cell);
            } else if constexpr (std::is_same_v<E, flow::LineStarted>) {
                board->StartLine(e.line, _flow->Now());
            } else if constexpr (std::is_same_v<E, flow::LineReset>) {
                board->ResetLine();
            } else if constexpr (std::is_same_v<E, flow::OpenEndDialog>) {
                OpenEndDialog(e.data);
            } else if constexpr (std::is_same_v<E, flow::OpenPauseDialog>) {
                OpenPauseDialog();
            } else if constexpr (std::is_same_v<E, flow::PublishTopic>) {
                Observer::Main().Notify(e.topic);
            } else if constexpr (std::is_same_v<E, flow::SetDifficulty>) {
                GameSettingMgr::_Difficulty = static_cast<Difficulty>(e.value);
            } else if constexpr (std::is_same_v<E, flow::CampaignLevelCompleted>) {
                _levels->OnCompleteLevelCampaign(e.progress);
            } else if constexpr (std::is_same_v<E, flow::PanelsChanged>) {
                ShowPanels(e.playPanelShown, e.duration);
            } else if constexpr (std::is_same_v<E, flow::ShowBanner>) {
                ShellServices::Ads().SetBannerView(true);
            }
        },
        event);
}

std::string TicTacToeScene::TurnText() const {
    if (const auto& end = _flow->EndDialog(); end && !end->txtShow.empty()) return end->txtShow.front();
    if (const auto& line = _flow->ActiveLine()) return line->text;
    const std::optional<int> lit = _flow->HighlightedIcon();
    if (!lit || !_flow->Game().IsGameStart()) return {};
    const bool computer = _flow->CurrentTypePlay() == TypePlay::AI;
    if (computer) return *lit == 0 ? TurnWords::kYou : TurnWords::kComputer;
    return TurnWords::Seat(*lit == 0 ? _flow->NameLabels().first : _flow->NameLabels().second);
}

void TicTacToeScene::Refresh() {
    const BoardLayout& layout = _flow->Layout();
    BoardView* board = _play->Board();
    if (layout.type != _shownType || layout.cellsPerSide != board->layout().cellsPerSide) {
        _shownType = layout.type;
        board->SetLayout(layout);
    }
    board->Sync(_flow->Marks(), _flow->HintCell(), _flow->TargetFrame());
    _start->Picker()->Refresh(_flow->Picker());

    _play->Turn()->Set(_flow->NameLabels(), _flow->TurnIcons(), _flow->HighlightedIcon());
    _play->Turn()->SetDividerWidth(layout.dividerWidth);
    _play->WinLength()->SetCount(layout.winCircles);
    const int level = _flow->NumberCampaignPlay();
    _frame->SetTitle(_levels->IsOpen()            ? LevelSelectPanel::kTitle
                     : !_flow->IsPlayPanelShown() ? kHubTitle
                     : level > 0                  ? "Level " + std::to_string(level)
                                                  : BoardLabel(layout.type));
    _frame->PlaceStatus(_play->StatusRect());
    if (_play->HintButton()->activeSelf() != _flow->IsHintButtonShown()) {
        _play->SetHintShown(_flow->IsHintButtonShown());
    }
    _play->SetInteractable(_flow->IsInteractive());
}

void TicTacToeScene::ShowPanels(bool playShown, float duration) {
    Node* in = playShown ? static_cast<Node*>(_play) : static_cast<Node*>(_start);
    Node* out = playShown ? static_cast<Node*>(_start) : static_cast<Node*>(_play);
    Tweens::Kill(in);
    Tweens::Kill(out);
    in->SetActive(true);
    const float inFrom = in->opacity;
    Tweens::Float(inFrom, 1, duration, [in](float t) { in->opacity = t; }).SetTarget(in);
    const float outFrom = out->opacity;
    Tweens::Float(outFrom, 0, duration, [out](float t) { out->opacity = t; })
        .SetTarget(out)
        .OnComplete([out] { out->SetActive(false); });
}

void TicTacToeScene::OpenEndDialog(const EndDialogData& data) {
    // The final position (the line drawing itself) stays in view for the frame's second.
    _frame->ShowEndCard(DialogEndRequest{data.typeShow, data.endState, data.txtShow, data.title, data.line});
}

void TicTacToeScene::OnClickComputer() {
    auto* dialogs = DialogManager::Instance();
    auto start = [this] {
        GameSettingMgr::_IsWithAI = true;
        _flow->SetSharedDifficulty(SharedDifficulty());
        _flow->OnClickComputer();
    };
    if (!dialogs) {
        start();
        return;
    }
    SoundMgr::PlayClick();
    // The strength first, as in every game against the computer; the game starts once it has closed.
    DialogDifficultyParam param;
    param.offerExpert = true;
    param.callBackWhenSelectDone = [start, life = ReceiverLife()] {
        if (!life.expired()) start();
    };
    dialogs->ShowDialog(DialogIndex::DialogDifficulty, param);
}

void TicTacToeScene::OnClickBack() {
    // Back from a campaign level is one level up: the level map.
    const bool campaign = _flow->NumberCampaignPlay() > 0;
    _frame->CancelEndCard();
    _flow->OnClickBack();
    if (campaign) _levels->Open();
}

bool TicTacToeScene::InRunningGame() const {
    return _flow->IsPlayPanelShown() && !_flow->EndDialog() && !_levels->IsOpen();
}

void TicTacToeScene::LevelUp() {
    if (_levels->IsOpen()) {
        _levels->Close();
    } else if (_flow->IsPlayPanelShown()) {
        OnClickBack();
    } else {
        _flow->OnClickHome();
    }
}

bool TicTacToeScene::StepBack() {
    // The level map closes, and a finished game has nothing to pause: both are one level up.
    if (!_levels->IsOpen() && !(_flow->IsPlayPanelShown() && _flow->EndDialog())) return false;
    SoundMgr::PlayClick();
    LevelUp();
    return true;
}

void TicTacToeScene::OpenPauseDialog() {
    // Continue comes back as "levelup" (OnContinue); a pause that cannot open gives the board back.
    if (!_frame->OpenPause()) _flow->OnPauseClosed();
}

void TicTacToeScene::Float(const std::string& text, float timeShow, bool isFly) {
    auto* dialogs = DialogManager::Instance();
    if (!dialogs || !dialogs->_txtFloating) return;
    if (timeShow > 0)
        dialogs->_txtFloating->OnSetup(text, timeShow, isFly);
    else
        dialogs->_txtFloating->OnSetup(text);
}

void TicTacToeScene::AfterEndDialog(void (TicTacToePlayFlow::*answer)()) {
    auto* dialogs = DialogManager::Instance();
    if (dialogs && dialogs->CurrentDialog() &&
        dialogs->GetNameCurrentDialog() == DialogIndexName(DialogIndex::DialogEnd)) {
        dialogs->HideDialog(DialogIndex::DialogEnd, [this, answer, life = ReceiverLife()] {
            if (!life.expired()) (_flow.get()->*answer)();
        });
        return;
    }
    (_flow.get()->*answer)();
}

void TicTacToeScene::OnNextLevel(const ObserverParam*) {
    _frame->CancelEndCard();
    AfterEndDialog(&TicTacToePlayFlow::OnNextLevel);
}

// The pause menu's Continue (and its close button).
void TicTacToeScene::OnContinue(const ObserverParam*) {
    _flow->OnPauseClosed();
}

void TicTacToeScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    _start->SetSafeTop(safe.top);
    _play->SetInsets(safe.top, safe.bottom);
    _levels->SetSafeTop(safe.top);
}

}  // namespace qb::tictactoe
