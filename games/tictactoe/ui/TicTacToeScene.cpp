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
    WireStartPanel();
    WirePlayPanel();
    WireLevelMode();
    Refresh();
}

TicTacToeScene::~TicTacToeScene() {
    _flow->SaveProgress();  // leaving the screen keeps the game for next time
    GameSettingMgr::_IsOnMenu = false;
    if (!_subscribed) return;
    Observer::Main().RemoveObserver(GameEventsConfig::OnReplayMiniGame,
                                    BusHandler(this, &TicTacToeScene::OnLevelReplay));
    Observer::Main().RemoveObserver(GameEventsConfig::OnPlayNextLevelMiniGame,
                                    BusHandler(this, &TicTacToeScene::OnNextLevel));
    Observer::Main().RemoveObserver(GameEventsConfig::OnContinueMiniGame,
                                    BusHandler(this, &TicTacToeScene::OnContinue));
}

void TicTacToeScene::Start() {
    Observer::Main().AddObserver(GameEventsConfig::OnReplayMiniGame,
                                 BusHandler(this, &TicTacToeScene::OnLevelReplay));
    Observer::Main().AddObserver(GameEventsConfig::OnPlayNextLevelMiniGame,
                                 BusHandler(this, &TicTacToeScene::OnNextLevel));
    Observer::Main().AddObserver(GameEventsConfig::OnContinueMiniGame,
                                 BusHandler(this, &TicTacToeScene::OnContinue));
    _subscribed = true;
    if (auto* events = EventSystem::Current()) _keys = events->OnKey([this](Key key) { return OnKey(key); });
    GameSettingMgr::_IsOnMenu = true;
    DeviceSettings& device = DeviceSettings::Current();
    _onPause = device.OnPause([this] { _flow->SaveProgress(); });
    _onQuit = device.OnQuit([this] { _flow->SaveProgress(); });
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
    _start->HomeButton()->AddListener([this] { _flow->OnClickHome(); });
}

void TicTacToeScene::WirePlayPanel() {
    BoardView* board = _play->Board();
    board->onHeld = [this](std::optional<BoardCell> cell) { _flow->OnPointerHeld(cell); };
    board->onReleased = [this](std::optional<BoardCell> cell) { _flow->OnPointerReleased(cell); };
    _play->BackButton()->AddListener([this] {
        SoundMgr::PlayClick();
        OnClickBack();
    });
    _play->PauseButton()->AddListener([this] {
        SoundMgr::PlayClick();
        _flow->OnClickSettings();
    });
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
    _flow->Advance(Time::deltaTime());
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
    if (computer) return *lit == 0 ? "Your turn" : "Computer is thinking...";
    return (*lit == 0 ? _flow->NameLabels().first : _flow->NameLabels().second) + "'s turn";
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

    _play->Turn()->Set(_flow->NameLabels(), _flow->TurnIcons(), _flow->HighlightedIcon(), TurnText());
    _play->Turn()->SetDividerWidth(layout.dividerWidth);
    _play->WinLength()->SetCount(layout.winCircles);
    const int level = _flow->NumberCampaignPlay();
    _play->SetTitle(level > 0 ? "Level " + std::to_string(level) : BoardLabel(layout.type));
    if (_play->HintButton()->activeSelf() != _flow->IsHintButtonShown()) {
        _play->SetHintShown(_flow->IsHintButtonShown());
    }
    _play->SetAdAvailable(ShellServices::Ads().IsRewardedReady());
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
    ShowEndCard(DialogEndRequest{data.typeShow, data.endState, data.txtShow, data.title, data.line});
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
    _flow->OnClickBack();
    if (campaign) _levels->Open();
}

void TicTacToeScene::OpenPauseDialog() {
    auto* dialogs = DialogManager::Instance();
    if (!dialogs) {
        _flow->OnPauseClosed();
        return;
    }
    DialogSettingParam param;
    param.isMenu = false;
    param.callback = [this, life = ReceiverLife()] {
        if (!life.expired()) _flow->OnPauseClosed();
    };
    dialogs->ShowDialog(DialogIndex::DialogPause, param);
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

void TicTacToeScene::OnLevelReplay(const ObserverParam*) {
    AfterEndDialog(&TicTacToePlayFlow::OnLevelReplay);
}

void TicTacToeScene::OnNextLevel(const ObserverParam*) {
    AfterEndDialog(&TicTacToePlayFlow::OnNextLevel);
}

// The pause menu's Continue (and its close button).
void TicTacToeScene::OnContinue(const ObserverParam*) {
    _flow->OnPauseClosed();
}

bool TicTacToeScene::OnKey(Key key) {
    if (key != Key::Back || !ActiveInHierarchy()) return false;
    if (auto* dialogs = DialogManager::Instance(); dialogs && dialogs->CurrentDialog()) return false;
    if (_levels->IsOpen()) {
        _levels->Close();
    } else if (_flow->IsPlayPanelShown()) {
        // A finished game has nothing to pause: one level up.
        SoundMgr::PlayClick();
        if (_flow->EndDialog())
            OnClickBack();
        else
            _flow->OnClickSettings();
    } else {
        _flow->OnClickHome();
    }
    return true;
}

void TicTacToeScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    _start->SetSafeTop(safe.top);
    _play->SetInsets(safe.top, safe.bottom);
    _levels->SetSafeTop(safe.top);
}

}  // namespace qb::tictactoe
