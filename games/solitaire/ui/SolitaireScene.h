#pragma once
// One Solitaire table on screen, in the shared GameFrame (back to the chooser, the table's name, home and
// settings as bar buttons, pause): the time, score and moves, the table itself, and Undo, Hint and Auto
// along the bottom in the shared look for help behind an ad. Around it the windows: the continue offer,
// how to play (once), the win with its time bonus (in the shared end card's places), settings with the
// looks, a new deal with the table's own choices, statistics and rules. It saves through the frame and
// when the app goes to the background, and deals the same kind again on "levelreplay".
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/solitaire/LooksManager.h"
#include "games/solitaire/SolitaireTable.h"
#include "games/solitaire/StatisticsController.h"
#include "games/solitaire/WinnableDealFinder.h"
#include "games/solitaire/WinningLine.h"
#include "games/solitaire/ui/SolitaireWindow.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/frame/AdHelpButton.h"
#include "shell/frame/GameFrame.h"

namespace qb::solitaire {

class TableView;

class SolitaireScene : public Scene, public ObserverReceiver {
  public:
    static constexpr float kTopBarHeight = TopBarLayout::kHeight;  // the shared frame's bar
    static constexpr float kInfoHeight = 90;
    static constexpr float kBottomBarHeight = 230;  // round tools with their captions under them
    static constexpr float kMargin = 20;

    explicit SolitaireScene(TableOptions options);
    ~SolitaireScene() override;

    void Start() override;
    void Update() override;
    void Layout() override;

    // Where the cards lie on a canvas of `size` with the given safe-area insets.
    static Rect TableArea(Vec2 size, float safeTop, float safeBottom);

    SolitaireTable& table() { return _table; }
    void OnClickUndo();
    void OnClickHint();
    void OnClickAuto();
    void OnClickBack();
    void OnClickHome();
    void OnLevelReplay();
    GameFrame* frame() const { return _frame; }

    // The windows, for tests and the back key.
    SolitaireWindow* continueWindow() const { return _continueWin; }
    SolitaireWindow* tutorialWindow() const { return _tutorialWin; }
    SolitaireWindow* winWindow() const { return _winWin; }
    SolitaireWindow* settingsWindow() const { return _settingsWin; }
    SolitaireWindow* newGameWindow() const { return _newGameWin; }
    SolitaireWindow* statisticsWindow() const { return _statsWin; }
    StatisticsController& statistics() { return _stats; }
    bool FindingDeal() const { return _finder.Running(); }
    // The stored "winnable deals only" choice of a variant.
    static const char* WinnableKey(Variant variant);
    LooksManager& looks() { return _looks; }
    void OnClickSettings();
    // Opens `next` once `current` has gone (windows take turns).
    void SwitchWindow(SolitaireWindow* current, SolitaireWindow* next);

    static constexpr float kWindowFollowUp = 0.42f;
    static constexpr const char* kFirstPlayKey = "FirstPlay";

  private:
    void Build();
    void BuildWindows();
    // One file each: ContinueWindow.cpp, TutorialWindow.cpp, WinWindow.cpp, RulesWindow.cpp,
    // SettingsWindow.cpp, NewGameWindow.cpp, StatisticsWindow.cpp.
    void BuildContinueWindow();
    void BuildTutorialWindow();
    void BuildWinWindow();
    void BuildRulesWindow();
    void BuildSettingsWindow();
    void BuildNewGameWindow();
    void BuildStatisticsWindow();
    void StartTable();
    // A new deal of the table's choices; `counts` adds a played game when it arrives.
    void StartNewDeal(bool replay, bool counts = true);
    void DealArrived(const FoundDeal& deal);
    bool WinnableOnly() const;
    // While "Winnable deals only" is on, the finder proves deals for its store as the player plays.
    void KeepStoreFilled();
    void ContinueSavedGame();
    void RefreshLabels();
    void RefreshTitle();
    void RefreshStatistics();
    void RefreshChoices();
    void ApplyLooks();
    // The stock on the left for left-handed play (the settings' "Stock side" chip changes this table only).
    void ApplyStockSide(bool left);
    void PlayCues();
    void ShowToast(const std::string& text);
    void ShowWin(const WinResult& win);
    // The back key's own step: the window in front answers it.
    bool CloseFrontWindow();
    void Leave();
    void After(float seconds, std::function<void()> action);
    SolitaireWindow* FrontWindow() const;

    SolitaireTable _table;
    StatisticsController _stats;
    LooksManager _looks;
    CongratulationManager _congrats;
    TableView* _view = nullptr;
    Panel* _background = nullptr;
    GameFrame* _frame = nullptr;
    Button* _btnHome = nullptr;
    Button* _btnSettings = nullptr;
    Label* _timeLabel = nullptr;
    Label* _scoreLabel = nullptr;
    Label* _stepsLabel = nullptr;
    Node* _bottomBar = nullptr;
    AdHelpButton _undo, _hint, _auto;
    bool _undoAdOut = false, _hintAdOut = false;  // a rewarded ad started for the tool, not yet back
    Label* _toast = nullptr;
    SolitaireWindow* _continueWin = nullptr;
    SolitaireWindow* _tutorialWin = nullptr;
    SolitaireWindow* _winWin = nullptr;
    SolitaireWindow* _settingsWin = nullptr;
    SolitaireWindow* _newGameWin = nullptr;
    SolitaireWindow* _statsWin = nullptr;
    SolitaireWindow* _rulesWin = nullptr;
    Label* _continueText = nullptr;
    Label* _congratsLabel = nullptr;
    Label* _timeWinLabel = nullptr;
    Label* _scoreWinLabel = nullptr;
    Label* _stepsWinLabel = nullptr;
    Label* _bestWinLabel = nullptr;
    Label* _statsSubtitle = nullptr;
    std::vector<std::pair<Label*, Label*>> _statRows;
    ChipRow _soundChips, _autoChips, _handChips, _highlightChips;
    bool _leftHanded = false;  // the left-handed setting last applied
    ChipRow _ruleChips, _suitChips, _cellChips, _difficultyChips, _statsRuleChips, _winnableChips;
    WinnableDealFinder _finder;
    Label* _finding = nullptr;
    // Hints that lead to a win: the line of a proven deal, or one searched for from the position.
    WinningLine _line;
    PositionSolver _hintSolver;
    std::optional<SolvePosition> _hintAsked;  // where the search on the worker started
    void ShowLeadingHint();
    void HintSearchDone(const SolveResult& result);
    bool ShowLineStep(const SolveStep& step);
    bool _dealCounts = true;
    std::vector<ThemeSwatch*> _swatches;
    DeckRule _shownStatsRule = DeckRule::ONE_RULE;
    float _toastTime = 0;
    float _pulse = 0;
    std::vector<std::pair<float, std::function<void()>>> _after;
    LifecycleToken _pause, _resume, _quit;
    bool _left = false;
};

}  // namespace qb::solitaire
