/*
 * Runs one Solitaire table on screen, from the opening deal or the offer to continue up to the win
 * and the way out. The constructor builds the nodes and windows, Start hooks up the device, the
 * statistics and the looks, and StartTable makes the first deal. From then on Update drives it
 * each frame: it advances the table unless a window is in front, collects deals and hints found by
 * the background searches, runs delayed actions and refreshes labels and sounds. A new deal either
 * lands at once or arrives later through DealArrived, which does the shared bookkeeping for both.
 * Leave closes the game down once, whichever way the scene ends.
 */
#include "games/solitaire/ui/SolitaireScene.h"

#include <cmath>
#include <map>
#include <vector>

#include "games/solitaire/FreecellRules.h"
#include "games/solitaire/KlondikeRules.h"
#include "games/solitaire/SpiderRules.h"
#include "games/solitaire/ui/CardArt.h"
#include "games/solitaire/ui/SolitaireSceneParts.h"
#include "games/solitaire/ui/SolitaireSession.h"
#include "games/solitaire/ui/TableView.h"
#include "platform/audio/AudioSynth.h"
#include "platform/core/ClockText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/boot/LoadingSceneMgr.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Handedness.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

namespace {

constexpr Color kInfoText = Color(1, 1, 1, 0.95f);
constexpr float kToastSeconds = 2.0f;

// The table's sounds, made once: foundation moves climb a major scale.
const AudioClipPtr& CueClip(const SoundCue& cue) {
    // The clips stay for the life of the program. References into a std::map survive later
    // insertions, so the returned one stays valid.
    static std::map<int, AudioClipPtr> clips;
    // The step counts in the key only for MoveToAce, which gets a clip for each step. Steps must
    // stay below 100, or they would run into the key of the next type.
    const int key = static_cast<int>(cue.type) * 100 + (cue.type == AudioType::MoveToAce ? cue.aceStep : 0);
    auto it = clips.find(key);
    if (it != clips.end()) return it->second;
    AudioClipPtr clip;
    switch (cue.type) {
        case AudioType::MoveToAce: {
            static const int kScale[] = {0, 2, 4, 5, 7, 9, 11, 12};
            // Each semitone multiplies the pitch by the twelfth root of two. Step 0 gives 660 Hz,
            // step 4 is seven semitones up at about 989 Hz, step 7 is the octave at 1320 Hz, and
            // step 8 starts again at 660 Hz.
            const float hz = 660.0f * std::pow(2.0f, kScale[cue.aceStep % 8] / 12.0f);
            SynthParams p;
            p.name = "ace" + std::to_string(cue.aceStep);
            p.tones.push_back({Waveform::Sine, hz, hz, 0, 0.22f, 0.004f, 0.08f, 0.5f});
            p.tones.push_back({Waveform::Triangle, hz * 2, hz * 2, 0, 0.12f, 0.004f, 0.04f, 0.15f});
            clip = SynthesizeClip(p);
            break;
        }
        case AudioType::Error:
            clip = SynthesizeClip(UiSound::FailBuzz);
            break;
        case AudioType::MoveToPack:
            clip = SynthesizeClip(UiSound::Whoosh);
            break;
        case AudioType::Win:
            clip = SynthesizeClip(UiSound::SuccessChime);
            break;
        case AudioType::Hint:
            clip = SynthesizeClip(UiSound::Pop);
            break;
        case AudioType::ButtonClick:
        case AudioType::WindowOpen:
        case AudioType::WindowClose:
            clip = SynthesizeClip(UiSound::Click);
            break;
        // Sounds without a case of their own share the card flip, each kept under its own key.
        default:
            clip = SynthesizeClip(UiSound::CardFlip);
            break;
    }
    return clips.emplace(key, clip).first->second;
}

constexpr float kToolDiameter = 112;

}  // namespace

// No cards are dealt here; the first deal waits for StartTable, once the looks and the stock side
// are known.
SolitaireScene::SolitaireScene(TableOptions options)
    : Scene(SolitaireSession::SceneFor(options.variant)), _table(options), _looks(CardArt::MakeLooks()) {
    _congrats.CongratsArray = CongratulationManager::DefaultTexts();
    Build();
    BuildWindows();
}

// Covers a scene that is destroyed without Back, Home or a quit. After one of those, Leave returns
// at once.
SolitaireScene::~SolitaireScene() {
    Leave();
}

void SolitaireScene::Build() {
    _background = style::AddBackground(*this);

    _view = Add<TableView>(_table);
    // The order values stack the scene: the table at 1, labels and bottom bar at 20, the search
    // text at 25, the toast at 30 above them.
    _view->order = 1;

    _frame = Add<GameFrame>("");
    _frame->SetHooks({
        .stepBack = [this] { return CloseFrontWindow(); },
        // One level up is the chooser of the three tables.
        .levelUp = [this] { OnClickBack(); },
        .replay = [this] { OnLevelReplay(); },
    });
    // While the offer to continue is open, the saved game is the one on offer: it is not overwritten.
    _frame->SetSave([this] {
        // After Leave the table's OnExit has already run, so a later save request must not run it
        // again.
        if (!_left && !_continueWin->shown()) _table.OnExit();
    });
    // On the table's colours.
    _frame->Title()->color = kInfoText;
    _frame->Title()->style.size = style::kFontHeading;
    // A house always means the hub; the gear opens the settings.
    _btnSettings = _frame->AddBarButton("BtnSettings", style::Icon::Settings);
    _btnSettings->AddListener([this] { OnClickSettings(); });
    _btnHome = _frame->AddBarButton("BtnHome", style::Icon::Home);
    _btnHome->AddListener([this] { OnClickHome(); });

    // Makes an empty label anchored at the top left; Layout gives it its size and place, and
    // RefreshLabels its text on every frame.
    auto info = [this](const char* name) {
        Label* label =
            style::AddLabel(*this, name, "", style::kFontBody, kInfoText, {320, kInfoHeight}, {}, true);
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
    _undo =
        AdHelpButton::Add(*_bottomBar, "BtnUndo", "Undo", static_cast<int>(style::Icon::Undo), kToolDiameter);
    _undo.button()->AddListener([this] { OnClickUndo(); });
    _hint =
        AdHelpButton::Add(*_bottomBar, "BtnHint", "Hint", static_cast<int>(style::Icon::Hint), kToolDiameter);
    _hint.button()->AddListener([this] { OnClickHint(); });
    _auto =
        AdHelpButton::Add(*_bottomBar, "BtnAuto", "Auto", static_cast<int>(style::Icon::Play), kToolDiameter);
    _auto.button()->AddListener([this] { OnClickAuto(); });
    // The captions on the table's colours.
    for (AdHelpButton* tool : {&_undo, &_hint, &_auto}) tool->caption()->color = kInfoText;

    _finding = style::AddLabel(*this, "TxtFinding", "Finding a winnable deal...", style::kFontHeading,
                               kInfoText, {900, 120}, {}, true);
    _finding->order = 25;
    _finding->SetActive(false);

    _toast =
        style::AddLabel(*this, "Toast", "", style::kFontBody, style::kTextOnAccent, {900, 110}, {}, true);
    _toast->shadow = Color(0, 0, 0, 0.6f);
    _toast->order = 30;
    _toast->SetActive(false);
}

void SolitaireScene::BuildWindows() {
    // In this order (later windows lie above earlier ones); each is built in a file of its own.
    BuildContinueWindow();
    BuildTutorialWindow();
    BuildWinWindow();
    BuildRulesWindow();
    BuildSettingsWindow();
    BuildNewGameWindow();
    BuildStatisticsWindow();
}

// The part of the screen left for the cards between the info line and the bottom bar. The height
// never drops below 100, even when the bars take up the whole screen. StartTable and Layout both
// use it, so Layout finds the area unchanged right after the start.
Rect SolitaireScene::TableArea(Vec2 size, float safeTop, float safeBottom) {
    const float top = safeTop + kTopBarHeight + kInfoHeight + kMargin;
    const float bottom = size.y - safeBottom - kBottomBarHeight;
    return {kMargin, top, size.x - 2 * kMargin, std::max(100.0f, bottom - top)};
}

// Order matters here: the statistics are bound before they count, the looks are loaded before they
// are applied, and the stock side is set before StartTable lays out the table.
void SolitaireScene::Start() {
    DeviceSettings& device = DeviceSettings::Current();
    // While the offer to continue is open, the saved game is the one on offer: it is not overwritten.
    _pause = device.OnPause([this] {
        if (!_continueWin->shown()) _table.OnPause();
    });
    _resume = device.OnResume([this] { _table.OnResume(); });
    _quit = device.OnQuit([this] { Leave(); });
    // No banner over the cards.
    ShellServices::Ads().SetBannerView(false);
    _table.game().onStep = [this] { _stats.IncreaseMovesAmount(); };
    _table.game().onWin = [this](const WinResult& win) {
        _table.OnWon();
        _table.audio().Play(AudioType::Win);
        _stats.OnWin(win.seconds, win.finalScore, win.steps);
        // The key is checked first, so that the first win is recorded even with a score of 0,
        // which would not beat a default of 0.
        if (!Prefs::HasKey(GameManager::_bestScoreKey) ||
            Prefs::GetInt(GameManager::_bestScoreKey) < win.finalScore)
            Prefs::SetInt(GameManager::_bestScoreKey, win.finalScore);
        // The last card stays in view a moment, on the frame's clock.
        _frame->ShowEndPanel([this, win] { ShowWin(win); });
    };
    // Every opening of a table counts as a game played, under the rule on the table.
    const TableOptions options = _table.logic().CurrentOptions();
    _stats.Bind(options.variant, options.rule);
    _stats.GetAverageGameTime();
    // Counted here for the opening, whatever StartTable does next; this is why its own call to
    // StartNewDeal asks not to be counted.
    _stats.IncreasePlayedGamesAmount();
    _stats.GetAverageScore();
    _looks.Load();
    ApplyLooks();
    // Remembered so that Update can notice when the shell's setting changes.
    _leftHanded = style::LeftHanded();
    ApplyStockSide(_leftHanded);
    StartTable();
}

// Sets the side and its chip but moves no cards; the caller has to lay out the table afterwards.
void SolitaireScene::ApplyStockSide(bool left) {
    _table.logic().Orientation = left ? HandOrientation::LEFT : HandOrientation::RIGHT;
    _handChips.Select(left ? 1 : 0);
}

// Chooses how the table opens: an offer to continue, a search for a winnable deal, or a plain
// deal. The layout comes first, so that the deal has its places ready.
void SolitaireScene::StartTable() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    _table.ApplyLayout(TableArea(size, safe.top, safe.bottom));
    // The key is written when the tutorial is closed. Until then a saved game is not offered, and
    // the tutorial is shown at each opening.
    const bool firstPlay = !Prefs::HasKey(kFirstPlayKey);
    if (!firstPlay && _table.undo().IsHasGame()) {
        const char* key = UndoPerformer::LastGameKey(_table.variant());
        // The saved game is read here just for its title. If it cannot be read, the offer names
        // the table now chosen, and Continue reports the failure.
        const auto saved = UndoPerformer::FromJson(Prefs::GetString(key), _table.variant(), nullptr);
        const std::string title =
            saved ? TableTitle(saved->options) : TableTitle(_table.logic().CurrentOptions());
        _continueText->SetText("Continue your game of " + title + "?");
        // The chosen table is dealt behind the offer; Continue replaces it with the saved one.
        _table.NewDeal();
        _continueWin->Show();
    } else if (WinnableOnly()) {
        StartNewDeal(false, false);  // the opening was counted already
    } else {
        _table.NewDeal();
    }
    // The short delay is counted by Update, so the tutorial appears over a table that is already
    // running.
    if (firstPlay) After(0.1f, [this] { _tutorialWin->Show(); });
    RefreshTitle();
    _view->Snap();
}

// Swaps the table dealt behind the offer for the saved game. If loading fails, a toast says so and
// the function returns before it touches the session, the statistics or the looks.
void SolitaireScene::ContinueSavedGame() {
    if (!_table.LoadSavedGame()) {
        ShowToast("The saved game could not be read");
        return;
    }
    const TableOptions options = _table.logic().CurrentOptions();
    // The saved game may have other options than the button pressed in the chooser, so the session
    // follows what is now on the table.
    SolitaireSession::options = options;
    // The saved game may use the other draw rule: its figures are the ones that count now.
    if (options.variant == Variant::Klondike && options.rule != _stats.CurrentStatisticRule())
        _stats.Bind(options.variant, options.rule);
    ApplyLooks();
    RefreshTitle();
    _view->Snap();
    KeepStoreFilled();
}

// Each variant keeps its own choice, so turning it on for Spider leaves Klondike and Freecell as
// they were.
const char* SolitaireScene::WinnableKey(Variant variant) {
    switch (variant) {
        case Variant::Spider:
            return "WinnableOnlySpider";
        case Variant::Freecell:
            return "WinnableOnlyFreecell";
        case Variant::Klondike:
            break;
    }
    return "WinnableOnlyKlondike";
}

bool SolitaireScene::WinnableOnly() const {
    // A missing key reads as off. The store is asked every time, so a press on the chips counts
    // from the next deal on.
    return Prefs::GetInt(WinnableKey(_table.variant()), 0) == 1;
}

// Starts a refill only when winnable deals are wanted and the finder is neither searching nor
// refilling. It can therefore be called after any deal.
void SolitaireScene::KeepStoreFilled() {
    if (WinnableOnly() && !_finder.Running() && !_finder.Refilling())
        _finder.Refill(_table.logic().CurrentOptions(), Random::Engine()());
}

// Has two paths. With winnable deals on and no replay, it starts a search, hides the table and
// returns; Update later passes the result to DealArrived. Otherwise it deals at once and calls
// DealArrived itself.
void SolitaireScene::StartNewDeal(bool replay, bool counts) {
    _frame->CancelEndCard();
    // Kept in a member because a searched deal arrives on a later frame, when the argument is long
    // gone.
    _dealCounts = counts;
    // An earlier search is stopped first, so that the request just made is the one the table waits
    // for.
    _finder.Stop();
    if (!replay && WinnableOnly()) {
        // The worker proves a deal first; the table waits out of sight meanwhile.
        _table.logic().OnNewGameStart();
        // No game is on the table during the search; RefreshLabels hides the Auto button while
        // this is false.
        _table.logic().IsGameStarted = false;
        _finder.Start(_table.logic().CurrentOptions(), Random::Engine()());
        // Undo states and hints belong to the old deal and must not reach into the next one.
        _table.undo().ResetUndoStates();
        _table.hints().ResetHint();
        _bottomBar->SetActive(false);
        _view->SetActive(false);
        _finding->SetActive(true);
        RefreshTitle();
        return;
    }
    if (replay)
        _table.Replay();
    else
        _table.NewDeal();
    // An empty deal says that the cards are already on the table, so just the shared bookkeeping
    // runs.
    DealArrived({});
    KeepStoreFilled();
}

// The common end of both ways to a new deal. It drops what was known about the old cards, deals
// the found ones if there are any, shows the table again and brings session, statistics, looks and
// title up to date.
void SolitaireScene::DealArrived(const FoundDeal& deal) {
    _line.Clear();
    // Both the stop and the reset are needed for a clean cut: with no question kept,
    // HintSearchDone ignores an answer about the old deal.
    _hintSolver.Stop();
    _hintAsked.reset();
    if (!deal.nums.empty()) {
        _table.DealSpecific(deal.nums);
        // The position is read after the deal, since the winning line starts from exactly these
        // cards. An unproven deal is played too, but it has no line to follow.
        if (deal.proven) _line.Set(ReadPosition(_table.logic()), deal.line);
        if (!deal.proven) ShowToast("No winnable deal found in time");
        Log::Info("SolitaireScene", "deal after " + std::to_string(deal.tried) + " tries, " +
                                        (deal.proven ? "proven winnable" : "not proven"));
    }
    _view->SetActive(true);
    _bottomBar->SetActive(true);
    _finding->SetActive(false);
    const TableOptions options = _table.logic().CurrentOptions();
    SolitaireSession::options = options;
    // Klondike keeps separate figures for each draw rule. The switch comes before the count below,
    // so that the game is counted under the rule it is played with.
    if (options.variant == Variant::Klondike && options.rule != _stats.CurrentStatisticRule())
        _stats.Bind(options.variant, options.rule);
    if (_dealCounts) _stats.IncreasePlayedGamesAmount();
    // Goes back to counting, so that one uncounted deal does not leave later ones uncounted.
    _dealCounts = true;
    ApplyLooks();
    RefreshTitle();
    _view->Snap();
}

void SolitaireScene::RefreshTitle() {
    _frame->SetTitle(TableTitle(_table.logic().CurrentOptions()));
}

// Places everything for the current size and safe area. The table itself is laid out again only
// when its area has changed, so an unchanged size leaves the cards alone.
void SolitaireScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    const float infoY = safe.top + kTopBarHeight;
    const float third = (size.x - 2 * kMargin) / 3;
    Label* labels[] = {_timeLabel, _scoreLabel, _stepsLabel};
    for (int i = 0; i < 3; ++i) {
        labels[i]->pivot = {0.5f, 0};
        labels[i]->size = {third, kInfoHeight};
        // Each label is centred in its third: the factors are 0.5, 1.5 and 2.5 thirds from the
        // margin.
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
    for (AdHelpButton* tool : {&_undo, &_hint, &_auto})
        if (tool->button()->activeSelf()) shown.push_back(tool->button());
    // Offsets are counted from the middle: three buttons sit at -1, 0 and 1 steps, two at -0.5 and
    // 0.5. When Auto is hidden, Undo and Hint close up.
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->anchor = {0.5f, 0};
        // High in the bar, the caption under it.
        shown[i]->position = {step * (static_cast<float>(i) - (shown.size() - 1) / 2.0f),
                              kToolDiameter / 2 + 12};
    }
    _toast->anchor = {0.5f, 0};
    _toast->position = {0, area.y + area.h * 0.45f};
    _finding->anchor = {0.5f, 0};
    _finding->position = {0, area.y + area.h * 0.3f};
}

// Returns the first shown window in the order of this list, or null when none is open. The null
// check lets it run before the windows are built.
SolitaireWindow* SolitaireScene::FrontWindow() const {
    for (SolitaireWindow* w :
         {_tutorialWin, _statsWin, _rulesWin, _newGameWin, _settingsWin, _winWin, _continueWin})
        if (w && w->shown()) return w;
    return nullptr;
}

// Queues an action for Update, which counts the delay in unscaled time. The wait therefore goes on
// while a window holds the table.
void SolitaireScene::After(float seconds, std::function<void()> action) {
    _after.push_back({seconds, std::move(action)});
}

// Hides one window and shows the next after a pause. The current one may be null; the next must
// not be, as it is used without a check later.
void SolitaireScene::SwitchWindow(SolitaireWindow* current, SolitaireWindow* next) {
    if (current) current->Hide();
    if (next == _statsWin) {
        // The statistics open on the draw rule being played, whichever rule was looked at last
        // time.
        _shownStatsRule = _stats.CurrentStatisticRule();
        _statsRuleChips.Select(_shownStatsRule == DeckRule::THREE_RULE ? 1 : 0);
        RefreshStatistics();
    }
    // The next window follows once the first has gone.
    After(kWindowFollowUp, [next] { next->Show(); });
}

void SolitaireScene::Update() {
    const float dt = GameFrame::GameDeltaTime();
    // The shell's hand setting is polled and applied only when it changes. A side picked in the
    // table's own settings therefore holds until then.
    if (style::LeftHanded() != _leftHanded) {
        _leftHanded = style::LeftHanded();
        ApplyStockSide(_leftHanded);
        _table.ApplyLayout(_table.area());
    }
    // Read on every frame, so a background picked in the settings shows at once behind the window.
    const BackgroundTheme& bg = CardArt::Background(_looks.BackgroundVisual.VisualName);
    _background->color = bg.top;
    _background->gradientBottom = bg.bottom;
    // A dialog or window in front holds the table as it is.
    const bool held = GameFrame::DialogInFront() || FrontWindow() != nullptr;
    // Only the table's own update stops here; searches, delayed actions, labels and the toast
    // below go on.
    if (!held) _table.Update(dt);
    if (auto deal = _finder.TryTake()) DealArrived(*deal);
    if (_finder.Running()) {
        // With no deal tried yet the text gives no number; after that it reads "1 deal tried",
        // then "2 deals tried".
        const int tried = _finder.Tried();
        _finding->SetText(tried == 0 ? std::string("Finding a winnable deal...")
                                     : "Finding a winnable deal... " + std::to_string(tried) +
                                           (tried == 1 ? " deal tried" : " deals tried"));
    }
    if (auto searched = _hintSolver.TryTake()) HintSearchDone(*searched);
    _stats.Update(dt);
    if (_statsWin->shown()) RefreshStatistics();
    // The index moves on only past entries that are still waiting, because erasing one shifts the
    // next into its place.
    for (size_t i = 0; i < _after.size();) {
        _after[i].first -= Time::unscaledDeltaTime();
        if (_after[i].first > 0) {
            ++i;
            continue;
        }
        // The action is moved out and its entry erased before it runs. It may call After itself,
        // which can reallocate the list and would pull the running function from under it.
        auto action = std::move(_after[i].second);
        _after.erase(_after.begin() + static_cast<std::ptrdiff_t>(i));
        action();
    }
    // Comes after the table and the delayed actions, so that their changes show in the same frame.
    RefreshLabels();
    PlayCues();
    if (_toastTime > 0) {
        _toastTime -= Time::unscaledDeltaTime();
        // Full strength until half a second is left, then a linear fade: at 0.25 seconds the
        // opacity is 0.5.
        _toast->opacity = std::min(1.0f, _toastTime * 2);
        if (_toastTime <= 0) _toast->SetActive(false);
    }
}

void SolitaireScene::RefreshLabels() {
    const GameManager& game = _table.game();
    _timeLabel->SetText("Time " + ClockText(game.TimeCount()));
    _scoreLabel->SetText("Score " + std::to_string(game.ScoreCount()));
    _stepsLabel->SetText("Moves " + std::to_string(game.StepCount()));

    const UndoPerformer& undo = _table.undo();
    const bool autoRunning = _table.autoComplete().IsAutoCompleteActive;
    // Undo is blocked while auto-complete runs, and so is the hint below, so neither interferes
    // with its moves.
    const bool undoUsable = undo.undoButtonUsable && !autoRunning;
    _undo.SetName(undo.IsCountable ? "Undo " + std::to_string(std::max(0, undo.AvailableUndoCounts))
                                   : std::string("Undo"));
    // Out of counted undos, a rewarded ad gives them back: the shared look for help behind an ad.
    if (undo.IsCountable && undo.AvailableUndoCounts == 0)
        _undo.Refresh(_undoAdOut, undoUsable);
    else
        _undo.ShowWithoutAd(undoUsable);
    // Out of undos, the button pulses while an ad can give them back.
    _pulse = undo.undoButtonAnimate && _undo.button()->interactable ? _pulse + Time::unscaledDeltaTime() : 0;
    // The scale swings between 0.94 and 1.06. Without a pulse the phase is 0, the sine is 0, and
    // the button returns to its normal size.
    const float s = 1 + 0.06f * std::sin(_pulse * 6.0f);
    _undo.button()->scale = {s, s};

    // Every hint is paid for by an ad.
    _hint.Refresh(_hintAdOut, _table.hints().hintButtonEnabled && !autoRunning);
    _auto.ShowWithoutAd(true);
    // The Auto button comes and goes with the state of the game; Layout leaves a hidden button out
    // when it centres the bar.
    _auto.button()->SetActive(_table.autoComplete().ButtonShown() && _table.logic().IsGameStarted);
}

// The cues are taken even when there is no sound manager, in which case they are dropped.
void SolitaireScene::PlayCues() {
    auto* sound = SoundMgr::Instance();
    for (const SoundCue& cue : _table.audio().TakeCues())
        if (sound) sound->OnPlayEffectSound(CueClip(cue), 0.7f);
}

// A new message replaces the one on show and starts its time again; messages are not queued.
void SolitaireScene::ShowToast(const std::string& text) {
    _toast->SetText(text);
    _toast->SetActive(true);
    _toast->opacity = 1;
    _toastTime = kToastSeconds;
}

// Takes back a move, or, when counted undos have run out, offers an ad that restores them. The ad
// itself undoes nothing, so the player presses again afterwards.
void SolitaireScene::OnClickUndo() {
    SoundMgr::PlayClick();
    UndoPerformer& undo = _table.undo();
    if (undo.IsCountable && undo.AvailableUndoCounts == 0) {
        // The tool takes no press without an ad (its caption says so); a press from code does nothing.
        if (_undoAdOut || !ShellServices::Ads().IsRewardedReady()) return;
        // Set before the ad is requested: a second press then returns early, and a callback that
        // runs at once still finds the flag to clear.
        _undoAdOut = true;
        ShellServices::Ads().ShowRewarded(
            [this, life = ReceiverLife()] {
                // The scene may be gone when the ad ends. The life token is checked before any
                // member is touched, and the second callback does the same.
                if (life.expired()) return;
                _undoAdOut = false;
                _table.undo().UpdateUndoCounts();
            },
            [this, life = ReceiverLife()] {
                if (!life.expired()) _undoAdOut = false;
            });
        return;
    }
    undo.Undo(false);
}

void SolitaireScene::OnClickHint() {
    SoundMgr::PlayClick();
    // Checked before the ad, so the player does not watch one when there is no hint to give.
    if (!_table.hints().IsHasHint()) return;
    if (_hintAdOut || !ShellServices::Ads().IsRewardedReady()) return;
    _hintAdOut = true;
    ShellServices::Ads().ShowRewarded(
        [this, life = ReceiverLife()] {
            if (life.expired()) return;
            _hintAdOut = false;
            ShowLeadingHint();
        },
        [this, life = ReceiverLife()] {
            if (!life.expired()) _hintAdOut = false;
        });
}

// Looks for a move that leads to a win. If the table still stands on the known winning line, its
// next step is shown at once; otherwise a search starts and HintSearchDone shows the outcome.
// Nothing happens while a hint is on show or a search is running.
void SolitaireScene::ShowLeadingHint() {
    if (_table.hints().IsHintProcess || _hintSolver.Running()) return;
    SolvePosition now = ReadPosition(_table.logic());
    if (const auto step = _line.NextFrom(now))
        if (ShowLineStep(*step)) return;
    // Off the line: a short search on the worker; the hint shows when it answers.
    _hintSolver.Start(now, {WinnableDealFinder::kNodesPerDeal, PositionSolver::kHintSeconds});
    // Kept to compare with the table when the answer comes. It is moved only after Start has been
    // given the position.
    _hintAsked = std::move(now);
}

// Handles the answer of a hint search, trying the best help first: the first step of a solution,
// then the move from FallbackHint, then the table's ordinary next hint.
void SolitaireScene::HintSearchDone(const SolveResult& result) {
    if (!_hintAsked) return;
    // Taken out and cleared right away, so that one question is answered at most once.
    const SolvePosition asked = std::move(*_hintAsked);
    _hintAsked.reset();
    // The table moved on meanwhile: the answer is for another position.
    if (!(ReadPosition(_table.logic()) == asked)) return;
    if (result.solved && !result.steps.empty()) {
        // The whole solution is kept, so later hints can follow it without a new search as long as
        // the player stays on it.
        _line.Set(asked, result.steps);
        if (ShowLineStep(result.steps.front())) return;
    }
    if (const auto fallback = FallbackHint(_table)) {
        _table.hints().ShowMove(fallback->move.card, fallback->move.target);
        return;
    }
    _table.hints().ShowNextHint();
}

// Shows one step of a line on the table. It returns false when the step cannot be located among
// the cards, which tells the caller to try something else.
bool SolitaireScene::ShowLineStep(const SolveStep& step) {
    const auto where = LocateStep(_table.logic(), step);
    if (!where) return false;
    // Tapping the stock has no card and target to point at, so a toast stands in for the moving
    // hint.
    if (where->stockClick) {
        ShowToast("Tap the stock");
        return true;
    }
    _table.hints().ShowMove(where->card, where->target);
    return true;
}

void SolitaireScene::OnClickAuto() {
    SoundMgr::PlayClick();
    _table.autoComplete().CompleteGame();
}

// Quit, Back, Home and the destructor all come through here, and more than one of them can happen.
// The flag lets the table's OnExit run just once.
void SolitaireScene::Leave() {
    if (_left) return;
    _left = true;
    _finder.Stop();
    _table.OnExit();
}

void SolitaireScene::OnClickBack() {
    // The game is closed down before the load is requested, while the table is still there.
    Leave();
    if (auto* loader = LoadingSceneMgr::Instance())
        loader->LoadSceneByName(SolitaireSession::kChooserScene, {});
}

void SolitaireScene::OnClickHome() {
    SoundMgr::PlayClick();
    Leave();
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
}

// Hides the open windows one after another. The loop ends only because a hidden window no longer
// counts as shown for FrontWindow.
void SolitaireScene::OnLevelReplay() {
    // Replay: the same kind of table again at once, with a fresh deal.
    for (SolitaireWindow* w = FrontWindow(); w; w = FrontWindow()) w->Hide();
    StartNewDeal(false);
}

void SolitaireScene::OnClickSettings() {
    SoundMgr::PlayClick();
    // The settings do not open over another window, such as the win or the offer to continue.
    if (FrontWindow()) return;
    _settingsWin->Show();
}

// Gives the front window its answer to a step back. True means that a window took the step; false
// means none was open and the caller may go on.
bool SolitaireScene::CloseFrontWindow() {
    SolitaireWindow* front = FrontWindow();
    if (!front) return false;
    // The offer to continue answers "New Game"; the win, the table's end card, goes one level up.
    if (front == _continueWin) {
        _continueWin->Hide();
        StartNewDeal(false);
    } else if (front == _tutorialWin) {
        // The tutorial counts as seen once it is closed, not when it is shown, so leaving the
        // table before that brings it back next time.
        Prefs::SetInt(kFirstPlayKey, 1);
        front->Hide();
    } else if (front == _winWin) {
        OnClickBack();
    } else {
        front->Hide();
    }
    return true;
}

}  // namespace qb::solitaire
