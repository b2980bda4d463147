#include "games/carrom/ui/CarromScene.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "games/carrom/ui/BoardView.h"
#include "games/carrom/ui/CarromArt.h"
#include "games/carrom/ui/MenuPanel.h"
#include "games/carrom/ui/SidePanel.h"
#include "platform/audio/AudioSynth.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "shell/boot/LoadingSceneMgr.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/dialogs/ContinueOffer.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/frame/Placement.h"
#include "shell/frame/PlayWords.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Handedness.h"
#include "shell/style/Style.h"

namespace qb::carrom {
namespace {

constexpr Vec2 kBannerSize{660, 120};
constexpr Vec2 kMessageSize{460, 84};
constexpr float kMessageGrowSeconds = 0.25f;

// The striker's track is drawn thin, but a fingertip anywhere in its whole band (twice the track's
// height) takes it.
class StrikerSlider : public Slider {
  public:
    using Slider::Slider;
    bool HitTest(Vec2 local) const override {
        const Rect r = LocalRect();
        return local.x >= r.x && local.x <= r.x + r.w && std::abs(local.y - (r.y + r.h / 2)) <= r.h;
    }
};

void Play(const AudioClipPtr& clip, float volume) {
    if (auto* sound = SoundMgr::Instance(); sound && volume > 0.01f) sound->OnPlayEffectSound(clip, volume);
}

}  // namespace

CarromScene::CarromScene() : Scene(kSceneName) {
    style::AddBackground(*this);

    _board = Add<BoardView>(_match);
    _board->anchor = _board->pivot = {0, 0};

    _input = Add<Node>("BoardInput");
    _input->anchor = _input->pivot = {0, 0};
    _input->interactive = true;
    _input->order = 1;
    auto toBoard = [this](const PointerEvent& e) { return _layout.ToBoard(e.position); };
    _input->onPointerDown = [this, toBoard](const PointerEvent& e) {
        if (!GameFrame::DialogInFront()) _match.PointerDown(toBoard(e));
    };
    _input->onBeginDrag =
        _input->onDrag = [this, toBoard](const PointerEvent& e) { _match.PointerMove(toBoard(e)); };
    _input->onPointerUp = _input->onEndDrag = [this, toBoard](const PointerEvent& e) {
        if (GameFrame::DialogInFront())
            _match.CancelPull();
        else
            _match.PointerUp(toBoard(e));
    };

    for (int i = 0; i < 2; ++i) {
        const Side side = i == 0 ? Side::One : Side::Two;
        _slider[i] = Add<StrikerSlider>(i == 0 ? "SliderPlayer1" : "SliderPlayer2");
        _slider[i]->minValue = -BoardSpec::kSliderHalf;
        _slider[i]->maxValue = BoardSpec::kSliderHalf;
        _slider[i]->trackColor = Color::Hex(0xC9A77A);
        _slider[i]->fillColor = Color::Hex(0xC9A77A);
        _slider[i]->handleColor = style::kSurface;
        _slider[i]->order = 2;
        _slider[i]->SetActive(false);
        _slider[i]->onValueChanged = [this, side](float x) {
            if (_match.shooter() == side) _match.SlideStriker(x);
        };
        _panel[i] = Add<SidePanel>(i == 0 ? "PanelPlayer1" : "PanelPlayer2", side);
        _panel[i]->order = 2;
    }

    _banner = Add<Panel>("Banner", Color(0.12f, 0.08f, 0.05f, 0.82f), kBannerSize.y / 2);
    _banner->size = kBannerSize;
    _banner->order = 6;
    _txtBanner = style::AddLabel(*_banner, "TxtFloating", "", style::kFontHeading, style::kTextOnAccent,
                                 {kBannerSize.x - 40, kBannerSize.y - 20}, {}, true);
    _banner->SetActive(false);

    _redBox = Add<Panel>("MessageBox", Color::Hex(0xB3261E), kMessageSize.y / 2);
    _redBox->size = kMessageSize;
    _redBox->order = 6;
    _txtMessage = style::AddLabel(*_redBox, "TxtMessage", "", style::kFontBody, style::kTextOnAccent,
                                  {kMessageSize.x - 30, kMessageSize.y - 14}, {}, true);
    _redBox->SetActive(false);

    _txtHint = style::AddLabel(*this, "TxtHint", "Drag back from the striker and let go to shoot",
                               style::kFontSmall, Color::Hex(0xF6E7C8), {}, {}, true);
    _txtHint->order = 5;
    _txtHint->SetActive(false);

    _menu = Add<MenuPanel>();
    _menu->order = 10;
    _menu->computerButton()->AddListener([this] {
        SoundMgr::PlayClick();
        OnPlay({true, static_cast<int>(GameSettingMgr::_Difficulty)});
    });
    _menu->twoPlayersButton()->AddListener([this] {
        SoundMgr::PlayClick();
        OnPlay({false, static_cast<int>(GameSettingMgr::_Difficulty)});
    });
    for (int i = 0; i < 3; ++i) {
        _menu->strengthButton(i)->AddListener([i] {
            SoundMgr::PlayClick();
            GameSettingMgr::_Difficulty = static_cast<Difficulty>(i);
        });
    }

    _frame = Add<GameFrame>(kHubTitle);
    _frame->SetHooks({
        .levelUp = [this] { OnClickBack(); },
        .replay = [this] { OnLevelReplay(); },
        .canPause = [this] { return _match.started() && !_match.over(); },
    });
    // The house beside the pause: straight to the hub.
    _btnHome = _frame->AddBarButton("BtnHome", style::Icon::Home);
    _btnHome->AddListener([this] { OnClickHome(); });
    // The match between shots is kept on pause, in the background, on quitting and on leaving.
    _frame->SetSave([this] {
        if (_match.savesEnabled()) _match.SaveProgress();
    });
    _frame->Status().SetTurnSource([this] { return TurnText(); });
    _frame->StatusLabel()->style.size = style::kFontBody;

    _clipShot = SynthesizeClip(UiSound::Whoosh);
    _clipHit = SynthesizeClip(UiSound::Click);
    _clipPocket = SynthesizeClip(UiSound::Pop);
    _clipFoul = SynthesizeClip(UiSound::FailBuzz);
    _clipRail = SynthesizeClip(UiSound::PieceDrop);
}

CarromScene::~CarromScene() {
    if (_match.savesEnabled()) _match.SaveProgress();  // leaving the screen keeps the match for next time
    GameSettingMgr::_IsOnMenu = false;
}

void CarromScene::Start() {
    ShellServices::Ads().SetBannerView(true);
    GameSettingMgr::_IsOnMenu = true;
    _match.EnableSaves(true);
    if (s_replay) {
        const MatchMode mode = *s_replay;
        s_replay.reset();
        OnPlay(mode);
    } else {
        OfferSavedGame();
    }
}

void CarromScene::OfferSavedGame() {
    auto saved = CarromSave::Slot().Load<CarromSave>(
        [](std::string_view text, std::string& why) { return CarromSave::FromJson(text, why); });
    if (!saved) return;
    const auto& one = saved->referee.sides[0];
    const auto& two = saved->referee.sides[1];
    const std::string who =
        saved->vsComputer ? std::string("Against the Computer (") + DifficultyName(saved->difficulty) + ")"
                          : std::string("Two players");
    const std::string detail =
        who + ", coins " + std::to_string(one.earned) + " to " + std::to_string(two.earned) + ".";
    ShowContinueOffer({kHubTitle, detail,
                       [this, save = *saved] {
                           if (!_match.started()) ContinueMatch(save);
                       },
                       nullptr, _life});
}

void CarromScene::ContinueMatch(const CarromSave& save) {
    _mode.vsComputer = save.vsComputer;
    _mode.difficulty = save.difficulty;
    GameSettingMgr::_IsWithAI = save.vsComputer;
    GameSettingMgr::_Difficulty = static_cast<Difficulty>(save.difficulty);
    GameSettingMgr::GameType = save.vsComputer ? "Computer" : "TwoPlayers";
    MatchConfig config;
    config.seed = static_cast<std::uint64_t>(Random::Range(1, INT_MAX));
    _match.Restore(config, save);
    _frame->CancelEndCard();
    _computerShot.reset();
    _confirmLeft = 0;
    ShowRedMessage(save.referee.redWaiting);
    _menu->Slide(false);
    GameSettingMgr::_IsOnMenu = false;
    Log::Info("CarromScene", "a saved match continues");
}

void CarromScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    _layout = BoardLayout::Compute(size, {safe.top, safe.bottom + kBannerReserve}, style::LeftHanded());
    _board->size = size;
    _board->position = {};
    _board->SetLayout(_layout);
    _input->size = size;
    _input->position = {};
    for (int i = 0; i < 2; ++i) {
        Rect slider = _layout.slider(i);
        // The track a little inset, so the handle's centre meets the baseline's ends.
        PlaceInRect(*_slider[i], {slider.x, slider.y + slider.h * 0.25f, slider.w, slider.h * 0.5f});
        PlaceInRect(*_panel[i], _layout.panel(i));
    }
    const Rect board = _layout.board();
    _banner->anchor = _redBox->anchor = {0, 0};
    _banner->position = board.Center();
    const float rail = BoardSpec::kRail * _layout.unit();
    _redBox->position = {board.Center().x, board.y + rail / 2};
    const float plaque = std::min(1.0f, rail * 0.95f / kMessageSize.y);
    _redBox->scale = {plaque * _redScale, plaque * _redScale};

    _txtHint->anchor = {0, 0};
    _txtHint->size = {board.w - 2 * rail, rail};

    // The status line sits in the slider band of the side not shooting, which is empty.
    _frame->PlaceStatus(_layout.slider(_match.shooter() == Side::One ? 1 : 0));
}

std::string CarromScene::TurnText() const {
    if (!_match.started() || _match.over()) return {};
    const Side side = _match.shooter();
    if (_match.IsComputer(side)) return TurnWords::kComputer;
    if (_mode.vsComputer) return TurnWords::kYou;
    return TurnWords::Player(side == Side::One ? 1 : 2);
}

void CarromScene::OnPlay(MatchMode mode) {
    if (_match.started() && !_match.over()) return;
    // Carrom's strongest level is Hard; a strength set by a game that has Expert plays as Hard here.
    mode.difficulty = std::clamp(mode.difficulty, 0, 2);
    _mode = mode;
    GameSettingMgr::_IsWithAI = mode.vsComputer;
    GameSettingMgr::_Difficulty = static_cast<Difficulty>(std::clamp(mode.difficulty, 0, 2));
    GameSettingMgr::GameType = mode.vsComputer ? "Computer" : "TwoPlayers";
    MatchConfig config;
    config.vsComputer = mode.vsComputer;
    config.difficulty = {mode.difficulty, mode.difficulty};
    config.seed = static_cast<std::uint64_t>(Random::Range(1, INT_MAX));
    // A fair coin decides who breaks.
    const Side first = Random::Range(0, 2) == 0 ? Side::One : Side::Two;
    _match.Start(config, first);
    _frame->CancelEndCard();
    _computerShot.reset();
    _confirmLeft = 0;
    ShowRedMessage(false);
    _menu->Slide(false);
    GameSettingMgr::_IsOnMenu = false;
    Log::Info("CarromScene",
              std::string("match ") + (mode.vsComputer ? "against the computer" : "for two players"));
}

void CarromScene::Update() {
    const float dt = Time::deltaTime();
    AdvanceMatch(dt);
    HandleEvents();
    TellComputerShot();
    WaitForEndCard();
    AnimateBanner(dt);
    AnimateRedMessage(dt);
    ExpireLeaveConfirmation();
    RefreshSidePanels();
    SyncSliders();
    ShowHint();
    SyncControls();
    FinishLeaving();
}

void CarromScene::AdvanceMatch(float dt) {
    // A dialog in front (pause, revive offer, end card) holds the table still.
    if (!GameFrame::DialogInFront()) _match.Update(dt);
}

void CarromScene::WaitForEndCard() {
    // The final position shows alone for the frame's second before the end card covers it.
    if (auto request = _match.TakeEndRequest()) {
        Log::Info("CarromScene", "match over: " + request->title + " (" + request->line + ")");
        request->line = EndCardLine(request->line);
        _frame->ShowEndCard(std::move(*request));
    }
}

void CarromScene::TellComputerShot() {
    if (!_computerShot || _match.phase() == Phase::Rolling) return;
    // The coins are at rest: the shot is over, and the turn may have passed already.
    const Side computer = _mode.vsComputer ? Side::Two : _match.shooter();
    const bool lifeLost = _match.referee().side(computer).lives < _computerShot->livesBefore;
    const std::string line = ComputerShotLine(_computerShot->pocketed, _computerShot->foul, lifeLost);
    Log::Info("CarromScene", line);
    _frame->Status().ShowEvent(line);
    _computerShot.reset();
}

std::string ComputerShotLine(const std::vector<CoinKind>& pocketed, bool foul, bool lifeLost) {
    if (foul) return lifeLost ? "Computer fouled: a life lost" : "Computer fouled";
    if (pocketed.empty()) return "Computer pocketed nothing";
    auto name = [](CoinKind kind) {
        return kind == CoinKind::Red     ? std::string("the red")
               : kind == CoinKind::Black ? "a black"
                                         : "a white";
    };
    std::string line = "Computer pocketed " + name(pocketed.front());
    if (pocketed.size() == 2) line += " and " + name(pocketed.back());
    if (pocketed.size() > 2) line += " and " + std::to_string(pocketed.size() - 1) + " more";
    return line;
}

void CarromScene::AnimateBanner(float dt) {
    if (_bannerLeft > 0) {
        _bannerLeft -= dt;
        if (_bannerLeft <= 0) _banner->SetActive(false);
    }
}

void CarromScene::AnimateRedMessage(float dt) {
    // The plaque grows in and out, never wider than the rail it sits on.
    const float grow = dt / kMessageGrowSeconds;
    _redScale = std::clamp(_redScale + (_redShown ? grow : -grow), 0.0f, 1.0f);
    _redBox->SetActive(_redScale > 0);
    const float plaque = std::min(1.0f, BoardSpec::kRail * _layout.unit() * 0.95f / kMessageSize.y);
    _redBox->scale = {plaque * _redScale, plaque * _redScale};
}

void CarromScene::ExpireLeaveConfirmation() {
    if (_confirmLeft > 0) _confirmLeft -= Time::unscaledDeltaTime();
}

void CarromScene::RefreshSidePanels() {
    const bool playing = _match.started();
    for (int i = 0; i < 2; ++i) {
        const Side side = i == 0 ? Side::One : Side::Two;
        _panel[i]->SetActive(playing);
        if (playing)
            _panel[i]->Refresh(_match.Name(side), _match.referee().side(side),
                               _match.shooter() == side && !_match.over());
    }
}

void CarromScene::SyncControls() {
    _menu->SetDifficulty(std::min(static_cast<int>(GameSettingMgr::_Difficulty), 2));
    GameSettingMgr::_IsOnMenu = _menu->shown();
}

void CarromScene::FinishLeaving() {
    // Home is announced once the menu has slid fully away.
    if (_leaving && _menu->hiddenFully()) {
        _leaving = false;
        Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
    }
}

void CarromScene::SyncSliders() {
    for (int i = 0; i < 2; ++i) {
        const Side side = i == 0 ? Side::One : Side::Two;
        const bool show = _match.HumanToAim() && _match.shooter() == side && !_match.dragging();
        // While the finger pulls, the slider is out of the way.
        _slider[i]->SetActive(show);
        if (show) {
            const float x = _match.board().strikerPosition().x;
            if (std::abs(_slider[i]->value() - x) > 1e-4f) _slider[i]->SetValue(x, false);
        }
    }
}

void CarromScene::ShowHint() {
    // Until a side has taken two shots of its own, its rail says how to shoot.
    const Side side = _match.shooter();
    int taken = 0;
    for (const ShotRecord& shot : _match.shots()) taken += shot.shooter == side ? 1 : 0;
    const bool top = side == Side::Two;
    const bool show = _match.HumanToAim() && !_match.dragging() && taken < 2 && !(top && _redShown);
    _txtHint->SetActive(show);
    if (!show) return;
    const Rect board = _layout.board();
    const float rail = BoardSpec::kRail * _layout.unit();
    _txtHint->position = {board.Center().x, top ? board.y + rail / 2 : board.y + board.h - rail / 2};
}

void CarromScene::HandleEvents() {
    for (const MatchEvent& e : _match.TakeEvents()) {
        switch (e.kind) {
            case MatchEvent::Kind::Banner:
                ShowBanner(e.text);
                break;
            case MatchEvent::Kind::RedMessage:
                _txtMessage->SetText(e.text);
                ShowRedMessage(true);
                break;
            case MatchEvent::Kind::HideRedMessage:
                ShowRedMessage(false);
                break;
            case MatchEvent::Kind::Shot:
                Play(_clipShot, 0.8f);
                if (_match.IsComputer(_match.shooter()))
                    _computerShot =
                        ComputerShotSeen{{}, false, _match.referee().side(_match.shooter()).lives};
                break;
            case MatchEvent::Kind::Hit:
                Play(_clipHit, e.volume);
                break;
            case MatchEvent::Kind::RailHit:
                Play(_clipRail, 0.25f);
                break;
            case MatchEvent::Kind::Pocketed:
                Play(_clipPocket, 0.9f);
                if (_computerShot) _computerShot->pocketed.push_back(e.coin);
                break;
            case MatchEvent::Kind::Foul:
                Play(_clipFoul, 0.7f);
                ShowBanner(e.text);
                if (_computerShot) _computerShot->foul = true;
                break;
            case MatchEvent::Kind::ReviveOffer:
                OfferRevive();
                break;
            case MatchEvent::Kind::Ended:
                break;
        }
    }
}

void CarromScene::ShowBanner(const std::string& text) {
    _txtBanner->SetText(text);
    _banner->SetActive(true);
    // Every banner gets its own full second, also one shown again before the last one went.
    _bannerLeft = kBannerSeconds;
}

void CarromScene::ShowRedMessage(bool show) {
    _redShown = show;
}

void CarromScene::OfferRevive() {
    auto* dialogs = DialogManager::Instance();
    if (!dialogs) {
        _match.AnswerRevive(false);
        return;
    }
    DialogReviveParam param;
    param._callbackDone = [this, life = ReceiverLife()] {
        if (!life.expired()) _match.AnswerRevive(true);
    };
    param._callbackCancel = [this, life = ReceiverLife()] {
        if (!life.expired()) _match.AnswerRevive(false);
    };
    dialogs->ShowDialog(DialogIndex::DialogRevive, param);
}

std::string EndCardLine(std::string line) {
    const std::string reason = " ran out of lives";
    const std::string joint = " \xC2\xB7 ";
    const auto at = line.find(reason + joint);
    if (at != std::string::npos) line.replace(at + reason.size(), joint.size(), "\n");
    return line;
}

bool CarromScene::ConfirmLeave() {
    if (_confirmLeft > 0) {
        _confirmLeft = 0;
        return true;
    }
    _confirmLeft = kConfirmSeconds;
    ShowBanner("Press again to leave the match");
    _bannerLeft = kConfirmSeconds;
    return false;
}

void CarromScene::BackToMenu() {
    _match.SaveProgress();  // a match left for the menu is kept
    _match.Stop();
    _frame->CancelEndCard();
    _computerShot.reset();
    _banner->SetActive(false);
    _bannerLeft = 0;
    ShowRedMessage(false);
    _menu->Slide(true);
}

void CarromScene::LeaveToHub() {
    if (_leaving) return;
    _leaving = true;
    // From the menu the slide-out plays first; Update notifies once it has.
    _menu->Slide(false);
}

void CarromScene::OnClickBack() {
    if (_leaving) return;
    if (!_match.started()) {
        LeaveToHub();
        return;
    }
    if (_match.over() || ConfirmLeave()) BackToMenu();
}

void CarromScene::OnClickHome() {
    SoundMgr::PlayClick();
    if (_leaving) return;
    if (_match.started() && !_match.over() && !ConfirmLeave()) return;
    if (_match.started()) {
        Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
        return;
    }
    LeaveToHub();
}

void CarromScene::OnLevelReplay() {
    // Replay goes straight into the same kind of match; from the menu it simply opens the menu again.
    if (_match.started()) s_replay = _mode;
    // The match replayed is given up: its save goes, and nothing is saved when the screen reloads.
    CarromSave::Slot().Remove();
    _match.EnableSaves(false);
    if (auto* loader = LoadingSceneMgr::Instance()) loader->LoadSceneByName(kSceneName, {});
}

}  // namespace qb::carrom
