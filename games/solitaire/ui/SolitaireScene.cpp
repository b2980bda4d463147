#include "games/solitaire/ui/SolitaireScene.h"

#include <cmath>
#include <map>
#include <vector>

#include "games/solitaire/ui/CardArt.h"
#include "games/solitaire/ui/SolitaireSession.h"
#include "games/solitaire/ui/TableView.h"
#include "platform/audio/AudioSynth.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/boot/LoadingSceneMgr.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

namespace {

constexpr Color kInfoText = Color(1, 1, 1, 0.95f);
constexpr float kToastSeconds = 2.0f;

void PlayClick() {
    if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
}

bool DialogInFront() {
    auto* dialogs = DialogManager::Instance();
    return dialogs && dialogs->CurrentDialog();
}

// The table's sounds, made once: foundation moves climb a major scale.
const AudioClipPtr& CueClip(const SoundCue& cue) {
    static std::map<int, AudioClipPtr> clips;
    const int key = static_cast<int>(cue.type) * 100 + (cue.type == AudioType::MoveToAce ? cue.aceStep : 0);
    auto it = clips.find(key);
    if (it != clips.end()) return it->second;
    AudioClipPtr clip;
    switch (cue.type) {
        case AudioType::MoveToAce: {
            static const int kScale[] = {0, 2, 4, 5, 7, 9, 11, 12};
            const float hz = 660.0f * std::pow(2.0f, kScale[cue.aceStep % 8] / 12.0f);
            SynthParams p;
            p.name = "ace" + std::to_string(cue.aceStep);
            p.tones.push_back({Waveform::Sine, hz, hz, 0, 0.22f, 0.004f, 0.08f, 0.5f});
            p.tones.push_back({Waveform::Triangle, hz * 2, hz * 2, 0, 0.12f, 0.004f, 0.04f, 0.15f});
            clip = SynthesizeClip(p);
            break;
        }
        case AudioType::Error: clip = SynthesizeClip(UiSound::FailBuzz); break;
        case AudioType::MoveToPack: clip = SynthesizeClip(UiSound::Whoosh); break;
        case AudioType::Win: clip = SynthesizeClip(UiSound::SuccessChime); break;
        case AudioType::Hint: clip = SynthesizeClip(UiSound::Pop); break;
        case AudioType::ButtonClick:
        case AudioType::WindowOpen:
        case AudioType::WindowClose: clip = SynthesizeClip(UiSound::Click); break;
        default: clip = SynthesizeClip(UiSound::CardFlip); break;
    }
    return clips.emplace(key, clip).first->second;
}

Button* AddBarButton(Node& parent, const std::string& name, const std::string& text) {
    return style::AddButton(parent, name, text, style::ButtonKind::Secondary, {250, 120});
}

}  // namespace

SolitaireScene::SolitaireScene(TableOptions options)
    : Scene(SolitaireSession::kTableScene), _table(options) {
    Build();
}

SolitaireScene::~SolitaireScene() {
    Leave();
    if (_listening)
        Observer::Main().RemoveObserver(GameEventsConfig::OnReplayMiniGame,
                                        CallBackObsever(this, &SolitaireScene::OnLevelReplay));
}

void SolitaireScene::Build() {
    const BackgroundTheme& bg = CardArt::Background("Felt");
    style::AddBackground(*this, bg.top, bg.bottom);

    _view = Add<TableView>(_table);
    _view->order = 1;

    _topBar = Add<Node>("TopBar");
    _topBar->anchor = {0, 0};
    _topBar->pivot = {0, 0};
    _topBar->order = 20;
    _btnBack = style::AddIconButton(*_topBar, "BtnBack", style::Icon::Back, {});
    _btnBack->anchor = {0, 0.5f};
    _btnBack->AddListener([this] { OnClickBack(); });
    _btnHome = style::AddIconButton(*_topBar, "BtnHome", style::Icon::Home, {});
    _btnHome->anchor = {0, 0.5f};
    _btnHome->AddListener([this] { OnClickHome(); });
    _btnPause = style::AddIconButton(*_topBar, "BtnPause", style::Icon::Pause, {});
    _btnPause->anchor = {1, 0.5f};
    _btnPause->AddListener([this] { OnClickPause(); });
    _title = style::AddLabel(*_topBar, "Title", TableTitle(_table.logic().CurrentOptions()), style::kFontHeading,
                             kInfoText, {560, 100}, {}, true);

    auto info = [this](const char* name) {
        Label* label = style::AddLabel(*this, name, "", style::kFontBody, kInfoText, {320, kInfoHeight}, {}, true);
        label->anchor = {0, 0};
        label->order = 20;
        return label;
    };
    _timeLabel = info("TxtTime");
    _scoreLabel = info("TxtScore");
    _stepsLabel = info("TxtSteps");

    _bottomBar = Add<Node>("BottomBar");
    _bottomBar->anchor = {0, 0};
    _bottomBar->pivot = {0, 0};
    _bottomBar->order = 20;
    _btnUndo = AddBarButton(*_bottomBar, "BtnUndo", "Undo");
    _btnUndo->AddListener([this] { OnClickUndo(); });
    _btnHint = AddBarButton(*_bottomBar, "BtnHint", "Hint");
    _btnHint->AddListener([this] { OnClickHint(); });
    _btnAuto = style::AddButton(*_bottomBar, "BtnAuto", "Auto", style::ButtonKind::Positive, {250, 120});
    _btnAuto->AddListener([this] { OnClickAuto(); });

    _toast = style::AddLabel(*this, "Toast", "", style::kFontBody, style::kTextOnAccent, {900, 110}, {}, true);
    _toast->shadow = Color(0, 0, 0, 0.6f);
    _toast->order = 30;
    _toast->SetActive(false);
}

Rect SolitaireScene::TableArea(Vec2 size, float safeTop, float safeBottom) {
    const float top = safeTop + kTopBarHeight + kInfoHeight + kMargin;
    const float bottom = size.y - safeBottom - kBottomBarHeight;
    return {kMargin, top, size.x - 2 * kMargin, std::max(100.0f, bottom - top)};
}

void SolitaireScene::Start() {
    Observer::Main().AddObserver(GameEventsConfig::OnReplayMiniGame,
                                 CallBackObsever(this, &SolitaireScene::OnLevelReplay));
    _listening = true;
    if (auto* events = EventSystem::Current()) _keys = events->OnKey([this](Key key) { return OnKey(key); });
    DeviceSettings& device = DeviceSettings::Current();
    _pause = device.OnPause([this] { _table.OnPause(); });
    _resume = device.OnResume([this] { _table.OnResume(); });
    _quit = device.OnQuit([this] { Leave(); });
    // No banner over the cards.
    ShellServices::Ads().SetBannerView(false);
    _table.game().onWin = [this](const WinResult& win) {
        _table.OnWon();
        _table.audio().Play(AudioType::Win);
        _pendingWin = win;
        _winDelay = kShowWinSeconds;
    };
    StartTable();
}

void SolitaireScene::StartTable() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    _table.ApplyLayout(TableArea(size, safe.top, safe.bottom));
    const TableOptions wanted = _table.logic().CurrentOptions();
    // A saved game of this same kind of table goes on where it was left.
    bool restored = false;
    const char* key = UndoPerformer::LastGameKey(wanted.variant);
    if (Prefs::HasKey(key)) {
        const auto saved = UndoPerformer::FromJson(Prefs::GetString(key), wanted.variant, nullptr);
        if (saved && saved->options == wanted) restored = _table.LoadSavedGame();
    }
    if (!restored) _table.NewDeal();
    _view->Snap();
}

void SolitaireScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    _topBar->position = {0, safe.top};
    _topBar->size = {size.x, kTopBarHeight};
    const float inset = kMargin + style::kIconButton / 2;
    _btnBack->position = {inset, 0};
    _btnHome->position = {inset + style::kIconButton + style::kSpacingSmall, 0};
    _btnPause->position = {-inset, 0};
    _title->size = {std::max(200.0f, size.x - 2 * (2 * style::kIconButton + 3 * kMargin)), 100};

    const float infoY = safe.top + kTopBarHeight;
    const float third = (size.x - 2 * kMargin) / 3;
    Label* labels[] = {_timeLabel, _scoreLabel, _stepsLabel};
    for (int i = 0; i < 3; ++i) {
        labels[i]->pivot = {0.5f, 0};
        labels[i]->size = {third, kInfoHeight};
        labels[i]->position = {kMargin + third * (i + 0.5f), infoY};
    }

    const Rect area = TableArea(size, safe.top, safe.bottom);
    if (!(area == _table.area())) {
        _table.ApplyLayout(area);
        _view->Snap();
    }
    _view->size = size;

    _bottomBar->position = {0, size.y - safe.bottom - kBottomBarHeight};
    _bottomBar->size = {size.x, kBottomBarHeight};
    // The bar's buttons sit centred, however many are shown.
    const float step = std::min(300.0f, (size.x - 2 * kMargin) / 3);
    std::vector<Button*> shown;
    for (Button* button : {_btnUndo, _btnHint, _btnAuto})
        if (button->activeSelf()) shown.push_back(button);
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->anchor = {0.5f, 0.5f};
        shown[i]->size = {std::min(250.0f, step - 20), 120};
        shown[i]->position = {step * (static_cast<float>(i) - (shown.size() - 1) / 2.0f), 0};
    }
    _toast->anchor = {0.5f, 0};
    _toast->position = {0, area.y + area.h * 0.45f};
}

void SolitaireScene::Update() {
    const float dt = Time::deltaTime();
    // A dialog in front holds the table as it is.
    if (!DialogInFront()) _table.Update(dt);
    RefreshLabels();
    PlayCues();
    if (_toastTime > 0) {
        _toastTime -= Time::unscaledDeltaTime();
        _toast->opacity = std::min(1.0f, _toastTime * 2);
        if (_toastTime <= 0) _toast->SetActive(false);
    }
    if (_pendingWin) {
        _winDelay -= dt;
        if (_winDelay <= 0) ShowWin();
    }
}

void SolitaireScene::RefreshLabels() {
    const GameManager& game = _table.game();
    _timeLabel->SetText("Time " + GameManager::SetTimeLabel(game.TimeCount()));
    _scoreLabel->SetText("Score " + std::to_string(game.ScoreCount()));
    _stepsLabel->SetText("Moves " + std::to_string(game.StepCount()));

    const UndoPerformer& undo = _table.undo();
    _btnUndo->interactable = undo.undoButtonUsable && !_table.autoComplete().IsAutoCompleteActive;
    const std::string undoText =
        undo.IsCountable ? "Undo " + std::to_string(std::max(0, undo.AvailableUndoCounts)) : std::string("Undo");
    if (_btnUndo->label()) _btnUndo->label()->SetText(undoText);
    // Out of undos, the button pulses: a rewarded ad gives them back.
    _pulse = undo.undoButtonAnimate ? _pulse + Time::unscaledDeltaTime() : 0;
    const float s = 1 + 0.06f * std::sin(_pulse * 6.0f);
    _btnUndo->scale = {s, s};
    _btnUndo->opacity = _btnUndo->interactable ? 1.0f : 0.5f;

    _btnHint->interactable = _table.hints().hintButtonEnabled && !_table.autoComplete().IsAutoCompleteActive;
    _btnHint->opacity = _btnHint->interactable ? 1.0f : 0.5f;
    _btnAuto->SetActive(_table.autoComplete().ButtonShown() && _table.logic().IsGameStarted);
}

void SolitaireScene::PlayCues() {
    auto* sound = SoundMgr::Instance();
    for (const SoundCue& cue : _table.audio().TakeCues())
        if (sound) sound->OnPlayEffectSound(CueClip(cue), 0.7f);
}

void SolitaireScene::ShowToast(const std::string& text) {
    _toast->SetText(text);
    _toast->SetActive(true);
    _toast->opacity = 1;
    _toastTime = kToastSeconds;
}

void SolitaireScene::OnClickUndo() {
    PlayClick();
    UndoPerformer& undo = _table.undo();
    if (undo.IsCountable && undo.AvailableUndoCounts == 0) {
        if (!ShellServices::Ads().IsRewardedReady()) {
            ShowToast("No ad available");
            return;
        }
        ShellServices::Ads().ShowRewarded(
            [this, life = ReceiverLife()] {
                if (!life.expired()) _table.undo().UpdateUndoCounts();
            },
            [this, life = ReceiverLife()] {
                if (!life.expired()) ShowToast("No ad available");
            });
        return;
    }
    undo.Undo(false);
}

void SolitaireScene::OnClickHint() {
    PlayClick();
    if (!_table.hints().IsHasHint()) return;
    if (!ShellServices::Ads().IsRewardedReady()) {
        ShowToast("No ad available");
        return;
    }
    ShellServices::Ads().ShowRewarded(
        [this, life = ReceiverLife()] {
            if (!life.expired()) _table.hints().ShowNextHint();
        },
        [] {});
}

void SolitaireScene::OnClickAuto() {
    PlayClick();
    _table.autoComplete().CompleteGame();
}

void SolitaireScene::OnClickPause() {
    PlayClick();
    if (auto* dialogs = DialogManager::Instance()) dialogs->ShowDialog(DialogIndex::DialogPause);
}

void SolitaireScene::Leave() {
    if (_left) return;
    _left = true;
    _table.OnExit();
}

void SolitaireScene::OnClickBack() {
    PlayClick();
    Leave();
    if (auto* loader = LoadingSceneMgr::Instance()) loader->LoadSceneByName(SolitaireSession::kChooserScene, {});
}

void SolitaireScene::OnClickHome() {
    PlayClick();
    Leave();
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
}

void SolitaireScene::OnLevelReplay(const ObserverParam*) {
    // Replay: the same kind of table again at once, with a fresh deal.
    _pendingWin.reset();
    _table.NewDeal();
    _view->Snap();
}

bool SolitaireScene::OnKey(Key key) {
    if (!ActiveInHierarchy() || DialogInFront()) return false;
    if (key == Key::Back) {
        OnClickPause();
        return true;
    }
    return false;
}

void SolitaireScene::ShowWin() {
    const WinResult win = *_pendingWin;
    _pendingWin.reset();
    auto* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    DialogEndParam param;
    param.typeShow = EnumDialogEndTypeShow::Text;
    param.endState = EnumDialogEndState::WinReplay;
    param.title = "YOU WIN!";
    param.line = win.scoreText + "\n" + win.timeText + "  " + win.stepsText;
    Log::Info("SolitaireScene", "won: " + win.scoreText + ", " + win.timeText + ", " + win.stepsText);
    dialogs->ShowDialog(DialogIndex::DialogEnd, param);
}

}  // namespace qb::solitaire
