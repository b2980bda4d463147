#pragma once
// The Tic-tac-toe screen without drawing: start panel choices, the running game, undo and hint behind
// rewarded ads, the winning line's timing, the end of a level with the campaign progress, and the
// "levelreplay" / "nextlevel" answers. A screen forwards taps and time, drains TakeEvents() each frame and
// draws the state it reads here.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/tictactoe/BoardLayout.h"
#include "games/tictactoe/BoardTypePicker.h"
#include "games/tictactoe/CampaignCatalogue.h"
#include "games/tictactoe/EndDialogData.h"
#include "games/tictactoe/TicTacToeBoardSink.h"
#include "games/tictactoe/TicTacToeFlowEvents.h"
#include "games/tictactoe/TicTacToeGame.h"
#include "games/tictactoe/TicTacToeSave.h"
#include "games/tictactoe/WinningLine.h"
#include "platform/storage/SaveSlot.h"

namespace qb::tictactoe {

// The shell services the flow calls and waits on. Each may be left empty: no rewarded ad is ever
// ready, and interstitials are skipped.
struct TicTacToeServices {
    std::function<bool()> isRewardReady;
    // onSuccess when the reward is earned, onFail when the ad could not be shown.
    std::function<void(std::function<void()> onSuccess, std::function<void()> onFail)> showReward;
    std::function<bool()> isShowInterAll;  // GameSettingMgr._IsShowInterAll
    // A paced interstitial; `done` runs after it, or at once when none is shown.
    std::function<void(std::function<void()> done)> showInterstitial;
};

struct TicTacToeFlowOptions {
    float boardSize = BoardLayout::kDefaultBoardSize;  // _boardSize of the board view
    float timeAnimation = 0.2f;                        // _timeAnimation
    std::optional<std::uint64_t> aiSeed;               // reproducible computer (tests)
};

class TicTacToePlayFlow : private TicTacToeBoardSink {
  public:
    static constexpr float kInputDelay = 0.25f;  // taps before the layout size is known are ignored
    static constexpr float kMarkGrowTime = 0.15f;
    static constexpr const char* kRewardNotReady = "Reward Video Not Ready! Please try again later.";
    static constexpr const char* kRewardFailed = "Fail To Show Reward Video! Try again later!!!";
    static constexpr const char* kCantUndo = "Can't go back now!";
    static constexpr const char* kCantHint = "Can't use hint now!";
    static constexpr const char* kTimedLevel = "5 seconds to each turn";
    static constexpr float kTimedLevelTime = 3.0f;
    static constexpr const char* kEventFreeGame = "Mini_TicTacToe";
    static constexpr const char* kEventCampaign = "Mini_TicTacToe_Campaign";

    // The screen opened. Without a catalogue the campaign is loaded from the content on first use.
    explicit TicTacToePlayFlow(TicTacToeServices services = {}, TicTacToeFlowOptions options = {},
                               const CampaignCatalogue* catalogue = nullptr);
    ~TicTacToePlayFlow() override;
    TicTacToePlayFlow(const TicTacToePlayFlow&) = delete;
    TicTacToePlayFlow& operator=(const TicTacToePlayFlow&) = delete;

    // Game time passed (scaled seconds).
    void Advance(float deltaTime);

    // Pointer over the board: the cell under it, or nothing when it is elsewhere.
    void OnPointerHeld(std::optional<BoardCell> cell);
    void OnPointerReleased(std::optional<BoardCell> cell);
    // The same from pointer coordinates (y up from the bottom of the screen).
    void OnPointerHeldAt(const PointerMapping& mapping, float x, float y);
    void OnPointerReleasedAt(const PointerMapping& mapping, float x, float y);

    // Start panel.
    void OnClickComputer();
    void OnClickTwoPlayers();
    void OnClickLeft();
    void OnClickRight();
    // The picker's strip was dragged and let go at `stripOffset`; false when it stays on its type.
    bool OnPickerEndDrag(float stripOffset, float rangeAllStep, bool pointerMovedRight);
    void OnClickHome();
    // Play panel.
    void OnClickBack();
    void OnClickSettings();
    void OnPauseClosed();
    void OnClickUndo();
    void OnClickHint();
    // Bus topics. When the end dialog is the current dialog the screen hides it first, then calls these.
    void OnLevelReplay();
    void OnNextLevel();
    // A level button that may be played was pressed on the level-select screen.
    void OnPlayCampaignLevel(int level);

    // GameSettingMgr._Difficulty as the hub set it (0 easy, 1 medium, 2 hard, 3 Expert: Hard's search
    // for hints, the Expert for the computer's moves).
    static constexpr int kExpertDifficulty = 3;
    void SetSharedDifficulty(int difficulty) { _difficulty = difficulty; }
    int SharedDifficulty() const { return _difficulty; }

    std::vector<flow::Event> TakeEvents() { return std::exchange(_events, {}); }

    // State for drawing.
    float Now() const { return _now; }
    bool IsPlayPanelShown() const { return _playPanelShown; }
    bool IsInteractive() const { return _interactive; }
    bool AcceptsInput() const;
    const BoardLayout& Layout() const { return _layout; }
    const BoardTypePicker& Picker() const { return _picker; }
    const std::map<BoardCell, TurnPlay>& Marks() const { return _dicBoardCells; }
    std::optional<BoardCell> HintCell() const { return _hint; }
    std::optional<BoardCell> TargetFrame() const { return _target; }
    std::optional<int> HighlightedIcon() const { return _highlight; }  // nothing: both dimmed
    std::pair<TurnPlay, TurnPlay> TurnIcons() const { return _icons; }
    std::pair<std::string, std::string> NameLabels() const { return _names; }
    bool IsHintButtonShown() const { return _hintButtonShown; }
    const std::optional<WinningLine>& ActiveLine() const { return _line; }
    const std::optional<EndDialogData>& EndDialog() const { return _endDialog; }
    TypePlay CurrentTypePlay() const { return _currentTypePlay; }
    int NumberCampaignPlay() const { return _numberCampaignPlay; }
    const TicTacToeGame& Game() const { return _game; }

    // The game on the board as a save: nothing before the first mark, on the start panel or once a line or
    // a full board has ended it. Written when the pause dialog opens, on back, and at the scene's own save
    // moments; the end of a game and a replay remove it.
    std::optional<TicTacToeSave> Capture() const;
    // Starts the saved kind of game (its campaign level when it has one) and replays its marks; false when
    // that level cannot be played.
    bool Restore(const TicTacToeSave& save);
    std::optional<TicTacToeSave> ReadSavedGame();
    void SaveProgress();
    SaveSlot& saveSlot() { return _slot; }

  private:
    // TicTacToeBoardSink
    void OnMarkPlaced(const BoardCell& cell, TurnPlay symbol, bool animated) override;
    void OnCellBlocked(const BoardCell& cell) override;
    void OnTurnIcons(TurnPlay first, TurnPlay second) override;
    void OnHighlightTurn(int icon) override;
    void OnTargetFrame(std::optional<BoardCell> cell) override;
    void OnLineComplete(const std::string& text, const std::vector<BoardCell>& cells,
                        TurnPlay mover) override;
    void OnEndLevel(const std::string& text, bool isDraw) override;
    // The card from the player's side: the title and a line naming who lined up how many on which board.
    EndDialogData EndCard(const std::string& text, bool isDraw) const;

    void OnPlayGame(TypePlay playType, const ConfigTicTacToeCampaign* config);
    bool StartCampaign(int level);
    const CampaignCatalogue& Catalogue();
    void RunAfterInterstitial(std::function<void()> action);
    // Runs `action` after a rewarded ad, if the same game is still on.
    void WithReward(std::function<void()> action);
    bool IsRewardReady() const;
    void HideAllMarks();
    void ResetLine();
    void Emit(flow::Event event) { _events.push_back(std::move(event)); }
    void Float(const std::string& text, float timeShow = 0) {
        Emit(flow::FloatingText{text, timeShow, true});
    }

    TicTacToeServices _services;
    TicTacToeFlowOptions _options;
    const CampaignCatalogue* _catalogue;
    std::optional<CampaignCatalogue> _ownCatalogue;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    TicTacToeGame _game;
    std::uint64_t _gameId = 0;
    BoardTypePicker _picker;
    BoardLayout _layout = BoardLayout::For(TypeBoard::Line_3);
    float _now = 0;
    TypePlay _currentTypePlay = TypePlay::AI;
    int _numberCampaignPlay = -1;
    std::optional<ConfigTicTacToeCampaign> _campaignConfig;
    int _difficulty = 0;

    bool _playPanelShown = false;
    bool _interactive = true;
    std::map<BoardCell, TurnPlay> _dicBoardCells;
    std::optional<BoardCell> _hint;
    std::optional<BoardCell> _target;
    std::optional<int> _highlight;
    std::pair<TurnPlay, TurnPlay> _icons{TurnPlay::X, TurnPlay::O};
    std::pair<std::string, std::string> _names{"Player 1", "Player 2"};
    bool _hintButtonShown = false;

    std::optional<WinningLine> _line;
    float _lineStartedAt = 0;
    bool _lineSoundPlayed = false;
    std::optional<EndDialogData> _endDialog;
    // A won level stays the level on screen (its title, the map) until Next moves on to these.
    std::optional<int> _completedProgress;
    std::optional<int> _nextCampaignLevel;

    std::vector<flow::Event> _events;
    std::vector<SavedMark> _moves;  // the marks on the board, in order
    SaveSlot _slot{"TicTacToe", TicTacToeSave::kFileName};
};

}  // namespace qb::tictactoe
