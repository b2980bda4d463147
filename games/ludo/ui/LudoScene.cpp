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

void PlayEffect(const AudioClipPtr& clip, float volume) {
    if (auto* sound = SoundMgr::Instance()) sound->OnPlayEffectSound(clip, volume);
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
        if (!GameFrame::DialogInFront() && _game.turns().phase() == TurnManager::Phase::HumanChoose &&
            token.selectionMode())
            _game.turns().TokenSelected(&token);
    };
    _board->onDiceTapped = [this] {
        if (!GameFrame::DialogInFront()) _game.turns().OnDiceTapped();
    };

    _status = style::AddLabel(*this, "TxtStatus", "", style::kFontBody, style::kTextPrimary, {}, {}, true);
    _status->anchor = {0, 0};
    _status->order = 2;

    _menu = Add<LudoMenu>();
    _menu->order = 10;
    _menu->onPlay = [this](int players, int ai) { OnPlay(players, ai); };
    _menu->onHidden = [this] { StartGame(); };

    _question = Add<QuestionDialog>();
    _frame = Add<GameFrame>(kHubTitle);
    _frame->SetHooks({
        // The question in front takes the key first.
        .stepBack =
            [this] {
                if (!_question->showing()) return false;
                _question->No();
                return true;
            },
        .levelUp = [this] { OnClickBack(); },
        .replay = [this] { OnLevelReplay(); },
        .canPause = [this] { return _game.playing() && !_game.turns().gameOver(); },
    });
    // The game in progress is kept on pause, in the background, on quitting and on leaving.
    _frame->SetSave([this] { _game.SaveProgress(); });
    _frame->UseStatusLabel(_status);
    _frame->Status().SetTurnSource([this] { return StatusText(); });
    _question->order = _frame->order + 1;  // over the bar

    _hopClip = SynthesizeClip(UiSound::Pop);
    _diceClip = SynthesizeClip(UiSound::DiceRoll);
    _captureClip = SynthesizeClip(UiSound::Whoosh);
}

LudoScene::~LudoScene() {
    _game.SaveProgress();  // leaving the screen keeps the game for next time
}

void LudoScene::Start() {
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

    const LudoLayout layout = LudoLayout::Compute(size, safe.top, safe.bottom);
    _board->size = size;
    _board->position = {};
    _board->SetGeometry(layout.board, layout.beside);
    _status->size = {layout.status.w, layout.status.h};
    _status->position = layout.status.Center();
}

void LudoScene::OnPlay(int playerCount, int numberAI) {
    SoundMgr::PlayClick();
    // Against the computer the person plays the chosen colour; people alone or computers alone sit in order.
    const bool mixed = numberAI > 0 && numberAI < playerCount;
    _seats = mixed ? SeatsForColour(_menu->chosenColour(), playerCount) : SeatsFor(playerCount, numberAI);
    for (Seat& seat : _seats)
        if (seat.player == TokenPlayer::Computer) seat.strength = _menu->chosenStrength();
    GameSettingMgr::_IsWithAI = numberAI > 0;
    _menu->Hide();
}

void LudoScene::StartGame() {
    _frame->CancelEndCard();
    _frame->Status().ClearEvent();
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
    ShellServices::Ads().SetBannerView(true);
}

void LudoScene::BackToSetup() {
    _game.Stop();
    _frame->CancelEndCard();
    _menu->Show();
}

void LudoScene::OnClickBack() {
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

void LudoScene::OnLevelReplay() {
    // The same seats again at once; from the setup screen there is nothing to replay.
    if (_seats.empty() || _menu->shown()) return;
    if (_question->showing()) _question->No();
    LudoSave::Slot().Remove();
    StartGame();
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
    const bool human = turns.currentIsHuman();
    const bool solo = Humans(_seats) == 1;
    const std::string who = human ? (solo ? std::string(TurnWords::kYou) : TurnWords::Seat(colour))
                                  : colour + " · " + TurnWords::kComputer;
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
    if (!GameFrame::DialogInFront() && !_question->showing()) {
        _game.Update(dt);
        HandleEvents();
    }
    _board->Sync(dt);
    // The menu has its own big title; in landscape the status line takes the title's place.
    _frame->Title()->SetActive(_game.playing() && size.x <= size.y * 1.05f);
}

void LudoScene::HandleEvents() {
    auto& events = _game.turns().events();
    for (const LudoEvent& e : events) {
        _board->OnEvent(e);
        switch (e.kind) {
            case LudoEvent::Kind::RollStarted:
                PlayEffect(_diceClip, 0.7f);
                _frame->Status().ClearEvent();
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
                // For a moment, then whose turn it is again (the die may already be the next seat's).
                _frame->Status().ShowEvent(std::string("Three sixes! ") + ColourName(e.colour) +
                                           " loses the turn");
                break;
            case LudoEvent::Kind::GameEnded:
                if (auto request = _game.TakeEndDialogRequest()) {
                    Log::Info("LudoScene",
                              request->txtShow.empty() ? request->title : request->txtShow.front());
                    _frame->ShowEndCard(std::move(*request));
                }
                break;
            default:
                break;
        }
    }
    events.clear();
}

}  // namespace qb::ludo
