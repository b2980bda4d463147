#include "games/ludo/ui/LudoScene.h"

#include <algorithm>
#include <utility>

#include "games/ludo/LudoSetup.h"
#include "games/ludo/ui/BoardView.h"
#include "games/ludo/ui/LudoLayout.h"
#include "games/ludo/ui/LudoMenu.h"
#include "platform/audio/AudioSynth.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/PointerKind.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/dialogs/ContinueOffer.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPause.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::ludo {

namespace {

void PlayClick() {
    if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
}

void PlayEffect(const AudioClipPtr& clip, float volume) {
    if (auto* sound = SoundMgr::Instance()) sound->OnPlayEffectSound(clip, volume);
}

bool DialogInFront() {
    auto* dialogs = DialogManager::Instance();
    return dialogs && dialogs->CurrentDialog();
}

int Humans(const std::vector<Seat>& seats) {
    return static_cast<int>(std::count_if(seats.begin(), seats.end(),
                                          [](const Seat& s) { return s.player == TokenPlayer::Human; }));
}
}  // namespace

LudoScene::LudoScene(std::uint64_t seed) : Scene(kSceneName), _game(seed) {
    style::AddBackground(*this);
    _board = Add<BoardView>(_game);
    _board->order = 1;
    _board->onTokenTapped = [this](Token& token) {
        if (!DialogInFront() && _game.turns().phase() == TurnManager::Phase::HumanChoose &&
            token.selectionMode())
            _game.turns().TokenSelected(&token);
    };
    _board->onDiceTapped = [this] {
        if (!DialogInFront()) _game.turns().OnDiceTapped();
    };

    _status = style::AddLabel(*this, "TxtStatus", "", style::kFontBody, style::kTextPrimary, {}, {}, true);
    _status->anchor = {0, 0};
    _status->order = 2;

    _menu = Add<LudoMenu>();
    _menu->order = 10;
    _menu->onPlay = [this](int players, int ai) { OnPlay(players, ai); };
    _menu->onHidden = [this] { StartGame(); };

    _topBar = Add<Node>("TopBar");
    _topBar->anchor = {0, 0};
    _topBar->pivot = {0, 0};
    _topBar->order = 20;
    _btnBack = style::AddIconButton(*_topBar, "BtnBack", style::Icon::Back, {});
    _btnBack->anchor = {0, 0.5f};
    _btnBack->AddListener([this] { OnClickBack(); });
    _btnPause = style::AddIconButton(*_topBar, "BtnPause", style::Icon::Pause, {});
    _btnPause->anchor = {1, 0.5f};
    _btnPause->AddListener([this] { OnClickPause(); });
    _btnPause->SetActive(false);
    _title = style::AddLabel(*_topBar, "Title", kHubTitle, style::kFontHeading, style::kTextPrimary,
                             {600, 100}, {}, true);

    _question = Add<QuestionDialog>();

    _hopClip = SynthesizeClip(UiSound::Pop);
    _diceClip = SynthesizeClip(UiSound::DiceRoll);
    _captureClip = SynthesizeClip(UiSound::Whoosh);
}

LudoScene::~LudoScene() {
    _game.SaveProgress();  // leaving the screen keeps the game for next time
    if (_subscribed)
        Observer::Main().RemoveObserver(GameEventsConfig::OnReplayMiniGame,
                                        BusHandler(this, &LudoScene::OnLevelReplay));
}

void LudoScene::Start() {
    Observer::Main().AddObserver(GameEventsConfig::OnReplayMiniGame,
                                 BusHandler(this, &LudoScene::OnLevelReplay));
    _subscribed = true;
    if (auto* events = EventSystem::Current()) _keys = events->OnKey([this](Key key) { return OnKey(key); });
    DeviceSettings& device = DeviceSettings::Current();
    _onPause = device.OnPause([this] { _game.SaveProgress(); });
    _onQuit = device.OnQuit([this] { _game.SaveProgress(); });
    _menu->Show();
    OfferSavedGame();
}

void LudoScene::OfferSavedGame() {
    auto saved = _game.ReadSavedGame();
    if (!saved) return;
    const int people = Humans(saved->seats);
    const int computers = static_cast<int>(saved->seats.size()) - people;
    auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    const std::string who =
        people == 0 ? count(computers, "computer", "computers")
        : people == 1
            ? "You against " + count(computers, "computer", "computers")
            : count(people, "person", "people") +
                  (computers > 0 ? " and " + count(computers, "computer", "computers") : std::string());
    ShowContinueOffer({kHubTitle, who + ", turn " + std::to_string(saved->turns) + ".",
                       [this, save = *saved] {
                           if (!_menu->shown() || _game.playing()) return;
                           _resume = save;
                           _seats = save.seats;
                           GameSettingMgr::_IsWithAI =
                               Humans(save.seats) < static_cast<int>(save.seats.size());
                           _menu->Hide();
                       },
                       nullptr, _life});
}

void LudoScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    _topBar->position = {0, safe.top};
    _topBar->size = {size.x, LudoLayout::kTopBarHeight};
    const float inset = LudoLayout::kMargin + style::kIconButton / 2;
    _btnBack->position = {inset, 0};
    _btnPause->position = {-inset, 0};

    const LudoLayout layout = LudoLayout::Compute(size, safe.top, safe.bottom);
    _board->size = size;
    _board->position = {};
    _board->SetGeometry(layout.board, layout.beside);
    _status->size = {layout.status.w, layout.status.h};
    _status->position = layout.status.Center();
}

void LudoScene::OnPlay(int playerCount, int numberAI) {
    PlayClick();
    // Against the computer the person plays the chosen colour; people alone or computers alone sit in order.
    const bool mixed = numberAI > 0 && numberAI < playerCount;
    _seats = mixed ? SeatsForColour(_menu->chosenColour(), playerCount) : SeatsFor(playerCount, numberAI);
    for (Seat& seat : _seats)
        if (seat.player == TokenPlayer::Computer) seat.strength = _menu->chosenStrength();
    GameSettingMgr::_IsWithAI = numberAI > 0;
    _menu->Hide();
}

void LudoScene::StartGame() {
    _pendingEnd.reset();
    _lastNews.clear();
    bool started = false;
    if (_resume) {
        started = _game.Restore(*std::exchange(_resume, std::nullopt));
    } else {
        _game.SetSeats(_seats);
        started = _game.OnPlay();
    }
    if (!started) {
        Log::Warning("LudoScene", "the seats cannot play; back to setup");
        BackToSetup();
        return;
    }
    _board->SetSeatNames(SeatNames());
    _btnPause->SetActive(true);
    ShellServices::Ads().SetBannerView(true);
}

void LudoScene::BackToSetup() {
    _game.Stop();
    _pendingEnd.reset();
    _btnPause->SetActive(false);
    _menu->Show();
}

void LudoScene::OnClickBack() {
    PlayClick();
    if (_question->showing()) return;
    if (!_game.playing()) {
        if (_menu->shown()) Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
        return;
    }
    if (_game.turns().gameOver()) {
        BackToSetup();
        return;
    }
    _question->ShowDialog(
        "End this game?", "The game so far will be lost.",
        [this] {
            LudoSave::Slot().Remove();
            BackToSetup();
        },
        nullptr);
}

void LudoScene::OnClickPause() {
    PlayClick();
    _game.SaveProgress();
    if (auto* dialogs = DialogManager::Instance()) dialogs->ShowDialog(DialogIndex::DialogPause);
}

void LudoScene::OnLevelReplay(const ObserverParam*) {
    // The same seats again at once; from the setup screen there is nothing to replay.
    if (_seats.empty() || _menu->shown()) return;
    if (_question->showing()) _question->No();
    LudoSave::Slot().Remove();
    StartGame();
}

bool LudoScene::OnKey(Key key) {
    if (key != Key::Back || !ActiveInHierarchy()) return false;
    if (auto* dialogs = DialogManager::Instance(); dialogs && dialogs->CurrentDialog()) {
        // The pause dialog in front answers the back key with Continue.
        auto* pause = dynamic_cast<DialogPause*>(dialogs->CurrentDialog());
        if (!pause) return false;
        pause->ContinueButton()->Click({});
        return true;
    }
    if (_question->showing()) {
        _question->No();
    } else if (_game.playing()) {
        OnClickPause();
    } else {
        OnClickBack();
    }
    return true;
}

std::vector<std::string> LudoScene::SeatNames() const {
    std::vector<std::string> names;
    const int humans = Humans(_seats);
    int person = 0;
    for (const Seat& s : _seats) {
        if (s.player == TokenPlayer::Computer)
            names.push_back("Computer");
        else
            names.push_back(humans == 1 ? "You" : "Player " + std::to_string(++person));
    }
    return names;
}

std::string LudoScene::StatusText() const {
    if (!_game.playing()) return {};
    const TurnManager& turns = _game.turns();
    const std::string colour = ColourName(turns.current());
    if (turns.gameOver()) return std::string(ColourName(turns.winner())) + " wins!";
    if (!_lastNews.empty()) return _lastNews;
    const bool human = turns.currentIsHuman();
    const bool solo = Humans(_seats) == 1;
    const std::string who =
        human ? (solo ? std::string("Your turn") : colour + "'s turn") : colour + " · Computer";
    switch (turns.phase()) {
        case TurnManager::Phase::HumanRoll:
            return who + " · " + ForPointer("Tap the die", "Click the die");
        case TurnManager::Phase::HumanChoose:
            return "Rolled " + std::to_string(turns.lastDiceNum()) + " · " +
                   ForPointer("Tap a token to move", "Click a token to move");
        case TurnManager::Phase::Rolling:
            return who + " · Rolling";
        default:
            return who;
    }
}

void LudoScene::Update() {
    const float dt = Time::deltaTime();
    if (!DialogInFront() && !_question->showing()) {
        _game.Update(dt);
        HandleEvents();
    }
    _board->Sync(dt);
    if (_pendingEnd) {
        _endDelay -= dt;
        if (_endDelay <= 0) ShowEndDialog();
    }
    _status->SetText(StatusText());
    // The menu has its own big title; in landscape the status line takes the title's place.
    _title->SetActive(_game.playing() && size.x <= size.y * 1.05f);
}

void LudoScene::HandleEvents() {
    auto& events = _game.turns().events();
    for (const LudoEvent& e : events) {
        _board->OnEvent(e);
        switch (e.kind) {
            case LudoEvent::Kind::RollStarted:
                PlayEffect(_diceClip, 0.7f);
                _lastNews.clear();
                break;
            case LudoEvent::Kind::Hop:
                PlayEffect(_hopClip, 0.35f);
                break;
            case LudoEvent::Kind::Captured:
                PlayEffect(_captureClip, 0.8f);
                if (e.token && e.other)
                    Log::Info("LudoScene", std::string(ColourName(e.other->type())) + " captures " +
                                               ColourName(e.token->type()) + " " +
                                               std::to_string(e.token->spot() + 1));
                break;
            case LudoEvent::Kind::SixThreeTimes:
                _lastNews = std::string("Three sixes! ") + ColourName(e.colour) + " loses the turn";
                break;
            case LudoEvent::Kind::GameEnded:
                _pendingEnd = _game.TakeEndDialogRequest();
                _endDelay = kShowEndSeconds;
                break;
            default:
                break;
        }
    }
    events.clear();
}

void LudoScene::ShowEndDialog() {
    const DialogEndRequest request = *_pendingEnd;
    _pendingEnd.reset();
    Log::Info("LudoScene", request.txtShow.empty() ? request.title : request.txtShow.front());
    auto* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    DialogEndParam param;
    param.typeShow = request.typeShow;
    param.endState = request.endState;
    param.txtShow = request.txtShow;
    param.title = request.title;
    param.line = request.line;
    dialogs->ShowDialog(DialogIndex::DialogEnd, param);
}

}  // namespace qb::ludo
