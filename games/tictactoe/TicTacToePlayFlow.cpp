/*
 * Turns taps, button presses and elapsed time into calls on the game, and turns the game's sink
 * callbacks into drawable state plus a queue of events. The free-game, replay, campaign and
 * restore paths all meet in OnPlayGame, which clears the board, fixes the layout and starts the
 * game with this object as its sink. Marks then arrive through OnMarkPlaced, and a finished game
 * through OnEndLevel, which a completed line reaches by way of OnLineComplete. Ads may answer
 * late, so work behind them runs only while the flow still exists, and reward work only while the
 * same game is on.
 */
#include "games/tictactoe/TicTacToePlayFlow.h"

#include <algorithm>

#include "games/tictactoe/CampaignProgress.h"
#include "games/tictactoe/TwoPlayerTurns.h"
#include "games/tictactoe/VersusComputerTurns.h"
#include "platform/core/Log.h"
#include "shell/bus/GameEventsConfig.h"

namespace qb::tictactoe {
namespace {
constexpr const char* kPlayer1 = "Player 1";
constexpr const char* kPlayer2 = "Player 2";
constexpr const char* kComputerName = "Computer";
constexpr const char* kYou = "You";
}  // namespace

// A catalogue passed in is kept as a plain pointer, not owned, so it must outlive the flow.
TicTacToePlayFlow::TicTacToePlayFlow(TicTacToeServices services, TicTacToeFlowOptions options,
                                     const CampaignCatalogue* catalogue)
    : _services(std::move(services)), _options(options), _catalogue(catalogue) {
    // The member initializer built a layout with the default board size; this one uses the size
    // from the options.
    _layout = BoardLayout::For(_picker.Type(), _options.boardSize);
    Emit(flow::ShowBanner{});
}

// Callbacks still held by an ad or an interstitial check this before touching the flow.
TicTacToePlayFlow::~TicTacToePlayFlow() {
    *_alive = false;
}

// The injected catalogue wins. Otherwise the content is loaded on the first call and kept, so
// later calls return the same object and references to it stay valid for the life of the flow.
const CampaignCatalogue& TicTacToePlayFlow::Catalogue() {
    if (_catalogue) return *_catalogue;
    if (!_ownCatalogue) _ownCatalogue = CampaignCatalogue::LoadFromContent();
    return *_ownCatalogue;
}

// The clock never runs backwards: a zero or negative step leaves _now alone, yet the game is still
// updated.
void TicTacToePlayFlow::Advance(float deltaTime) {
    if (deltaTime > 0) _now += deltaTime;
    // The result sound waits until the line is fully drawn. With a line started at 10.0 and a
    // duration of 0.4, it plays on the first step that reaches 10.4, and the flag keeps it from
    // playing again on later steps.
    if (_line && !_lineSoundPlayed && _now >= _lineStartedAt + _line->duration) {
        _lineSoundPlayed = true;
        Emit(flow::PlaySound{_line->IsLoss() ? flow::Sound::Lose : flow::Sound::Win});
    }
    _game.OnUpdate(_now);
}

// The input delay counts from the creation of the flow, since _now starts at 0 and is not reset
// per game. _interactive is off while the pause dialog is open and after a game has ended.
bool TicTacToePlayFlow::AcceptsInput() const {
    return _now >= kInputDelay && _playPanelShown && _interactive && _game.IsGameStart();
}

void TicTacToePlayFlow::OnPointerHeld(std::optional<BoardCell> cell) {
    if (!AcceptsInput()) return;
    _game.OnPointerHeld(cell);
}

// The target frame is dropped even when the release is refused or lands off the board, so no frame
// is left behind once the finger is up.
void TicTacToePlayFlow::OnPointerReleased(std::optional<BoardCell> cell) {
    _target.reset();
    if (!AcceptsInput() || !cell) return;
    _game.OnPointerReleased(*cell, _now);
}

void TicTacToePlayFlow::OnPointerHeldAt(const PointerMapping& mapping, float x, float y) {
    OnPointerHeld(_layout.PointerToCell(mapping, x, y));
}

void TicTacToePlayFlow::OnPointerReleasedAt(const PointerMapping& mapping, float x, float y) {
    OnPointerReleased(_layout.PointerToCell(mapping, x, y));
}

// Runs the action at once when either service is empty or no interstitial is wanted. Otherwise the
// service holds it, possibly beyond the life of the flow. The actions capture a raw `this`, so the
// weak flag is tested before they are called.
void TicTacToePlayFlow::RunAfterInterstitial(std::function<void()> action) {
    bool wanted = _services.isShowInterAll && _services.isShowInterAll();
    if (!wanted || !_services.showInterstitial) {
        action();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _services.showInterstitial([alive, action = std::move(action)] {
        if (auto a = alive.lock(); a && *a) action();
    });
}

void TicTacToePlayFlow::OnClickComputer() {
    Emit(flow::PlaySound{flow::Sound::Click});
    _numberCampaignPlay = 0;
    _currentTypePlay = TypePlay::AI;
    RunAfterInterstitial([this] {
        // The AI level is set through a static call, so it isn't tied to this game object and has
        // to be set again before each start. _difficulty is read when the action runs, after any
        // ad, not at the moment of the click.
        TicTacToeGame::OnSetLevelAI(_difficulty);
        _game.SetExpert(_difficulty == kExpertDifficulty);
        OnPlayGame(TypePlay::AI, nullptr);
    });
}

void TicTacToePlayFlow::OnClickTwoPlayers() {
    Emit(flow::PlaySound{flow::Sound::Click});
    _numberCampaignPlay = 0;
    RunAfterInterstitial([this] {
        _currentTypePlay = TypePlay::Player;
        OnPlayGame(TypePlay::Player, nullptr);
    });
}

void TicTacToePlayFlow::OnClickLeft() {
    Emit(flow::PlaySound{flow::Sound::Click});
    _picker.OnChangeType(-1);
}

void TicTacToePlayFlow::OnClickRight() {
    Emit(flow::PlaySound{flow::Sound::Click});
    _picker.OnChangeType(1);
}

bool TicTacToePlayFlow::OnPickerEndDrag(float stripOffset, float rangeAllStep, bool pointerMovedRight) {
    return _picker.OnEndDrag(stripOffset, rangeAllStep, pointerMovedRight);
}

void TicTacToePlayFlow::OnClickHome() {
    Emit(flow::PlaySound{flow::Sound::Click});
    Emit(flow::PublishTopic{GameEventsConfig::OnBackHomeMenu});
}

// Common start of every game. Marks are cleared before the game starts, because OnStart receives
// this object as its sink and anything it reports must land on an empty board. A null config means
// a free game on the picker's board.
void TicTacToePlayFlow::OnPlayGame(TypePlay playType, const ConfigTicTacToeCampaign* config) {
    HideAllMarks();
    if (config) {
        // The level's board has to reach the picker before the type is read below, as layout, game
        // and saves all take the type from the picker.
        _picker.OnChangeTypeNumber(config->typeBoard);
        if (config->typePlay == 2) Float(kTimedLevel, kTimedLevelTime);
    }
    const TypeBoard type = _picker.Type();
    _layout = BoardLayout::For(type, _options.boardSize);
    // Only the move from the start panel to the play panel is announced; a replay with the panel
    // already open emits no panel change.
    if (!_playPanelShown) {
        _playPanelShown = true;
        Emit(flow::PanelsChanged{true, _options.timeAnimation});
    }
    _names = playType == TypePlay::Player ? std::make_pair(std::string(kPlayer1), std::string(kPlayer2))
                                          : std::make_pair(std::string(kYou), std::string(kComputerName));
    _hintButtonShown = playType == TypePlay::AI;
    _endDialog.reset();

    // The new id also cancels a rewarded undo or hint still pending from the previous game,
    // because WithReward compares ids.
    ++_gameId;
    std::optional<std::uint64_t> seed;
    // Each game gets its own repeatable seed: with aiSeed 100 the first game uses 101 and the
    // second 102.
    if (_options.aiSeed) seed = *_options.aiSeed + _gameId;
    _game.OnStart(playType, type, config, *this, seed);

    if (config) {
        Emit(flow::TrackEvent{kEventCampaign, {"Level", std::to_string(CampaignProgress::Read(1))}});
    } else {
        Emit(flow::TrackEvent{kEventFreeGame,
                              {"BoardType", TypeBoardName(type), "PlayType", TypePlayName(playType)}});
    }
}

// Plays the requested level or the substitute the catalogue resolves it to. On false nothing has
// been changed yet, so the caller decides what to do with the current screen.
bool TicTacToePlayFlow::StartCampaign(int level) {
    std::optional<int> playable = Catalogue().ResolvePlayable(level);
    if (!playable) {
        Log::Warning("TicTacToe", "no campaign level can be played");
        return false;
    }
    if (*playable != level)
        Log::Warning("TicTacToe", "level " + std::to_string(level) + " is unavailable; playing level " +
                                      std::to_string(*playable));
    // The config is copied into a member so that the pointer handed to OnPlayGame stays valid
    // after this call returns.
    _campaignConfig = *Catalogue().Level(*playable);
    _currentTypePlay = TypePlay::AI;
    _numberCampaignPlay = *playable;
    _difficulty = _campaignConfig->Difficulty();
    _game.SetExpert(false);
    Emit(flow::SetDifficulty{_difficulty});
    TicTacToeGame::OnSetLevelAI(_campaignConfig->typeAi);
    OnPlayGame(TypePlay::AI, &*_campaignConfig);
    return true;
}

void TicTacToePlayFlow::OnPlayCampaignLevel(int level) {
    RunAfterInterstitial([this, level] {
        Emit(flow::PlaySound{flow::Sound::Click});
        StartCampaign(level);
    });
}

// Reports the finished level and moves the number on before the reset, since OnLevelReplay then
// starts whatever _numberCampaignPlay holds. With no next level stored, the same level is played
// again.
void TicTacToePlayFlow::OnNextLevel() {
    if (_completedProgress) Emit(flow::CampaignLevelCompleted{*_completedProgress});
    if (_nextCampaignLevel) _numberCampaignPlay = *_nextCampaignLevel;
    _completedProgress.reset();
    _nextCampaignLevel.reset();
    OnLevelReplay();
}

void TicTacToePlayFlow::OnLevelReplay() {
    _slot.Remove();
    _nextCampaignLevel.reset();
    _completedProgress.reset();
    ResetLine();
    _endDialog.reset();
    _interactive = true;
    // Zero or less stands for a free game: the field starts at -1 and the free-game buttons set it
    // to 0. A positive number is a campaign level.
    if (_numberCampaignPlay <= 0) {
        HideAllMarks();
        OnPlayGame(_currentTypePlay, nullptr);
    } else if (!StartCampaign(_numberCampaignPlay)) {
        OnClickBack();
        return;
    }
    _highlight = 0;
}

void TicTacToePlayFlow::OnClickBack() {
    // Saving has to come first: Capture needs the play panel shown and a non-empty move list, and
    // the steps below take both away.
    SaveProgress();
    // A game left running behind the start panel would keep moving and finish unseen.
    _game.OnEnd(false);
    ResetLine();
    _endDialog.reset();
    _nextCampaignLevel.reset();
    _completedProgress.reset();
    if (_playPanelShown) {
        _playPanelShown = false;
        Emit(flow::PanelsChanged{false, _options.timeAnimation});
    }
    HideAllMarks();
    _target.reset();
    _highlight.reset();
}

void TicTacToePlayFlow::OnClickSettings() {
    SaveProgress();
    _interactive = false;
    Emit(flow::OpenPauseDialog{});
}

void TicTacToePlayFlow::OnPauseClosed() {
    _interactive = true;
}

bool TicTacToePlayFlow::IsRewardReady() const {
    return _services.isRewardReady && _services.showReward && _services.isRewardReady();
}

// Calls showReward without checking it, so IsRewardReady must have returned true first. In the
// success callback the alive flag is tested before _gameId, because reading the member of a
// destroyed flow would be invalid. A reward earned after another game has started does nothing.
void TicTacToePlayFlow::WithReward(std::function<void()> action) {
    std::weak_ptr<bool> alive = _alive;
    const std::uint64_t gameId = _gameId;
    _services.showReward(
        [this, alive, gameId, action = std::move(action)] {
            if (auto a = alive.lock(); a && *a && gameId == _gameId) action();
        },
        [this, alive] {
            if (auto a = alive.lock(); a && *a) Float(kRewardFailed);
        });
}

void TicTacToePlayFlow::OnClickUndo() {
    // Whether undo is possible is checked before the ad, so that nobody watches one for nothing.
    if (!_game.CanUndo()) {
        Float(kCantUndo);
        return;
    }
    if (!IsRewardReady()) {
        Float(kRewardNotReady);
        return;
    }
    WithReward([this] {
        // One undo takes back one or two marks. A negative coordinate in `previous` means there is
        // no second one: current (1, 1) with previous (-1, -1) hides only (1, 1). Marks leave both
        // the map and the ordered list, or a later save would bring them back.
        _game.OnUndo([this](Point current, Point previous) {
            flow::MarksHidden hidden;
            if (previous.X >= 0 && previous.Y >= 0) hidden.cells.emplace_back(previous.X, previous.Y);
            hidden.cells.emplace_back(current.X, current.Y);
            for (const BoardCell& cell : hidden.cells) {
                _dicBoardCells.erase(cell);
                std::erase_if(_moves, [&](const SavedMark& m) { return m.cell == cell; });
            }
            // The hint was for the position just taken back.
            _hint.reset();
            Emit(std::move(hidden));
        });
    });
}

void TicTacToePlayFlow::OnClickHint() {
    if (!_game.CanHint()) {
        Float(kCantHint);
        return;
    }
    if (!IsRewardReady()) {
        Float(kRewardNotReady);
        return;
    }
    // The hint cell stays set until the next mark, an undo or a cleared board removes it. A point
    // of none leaves the state as it was.
    WithReward([this] {
        _game.OnHint([this](Point p) {
            if (p.IsNone()) return;
            _hint = BoardCell(p.X, p.Y);
            Emit(flow::HintShown{*_hint});
        });
    });
}

void TicTacToePlayFlow::HideAllMarks() {
    _dicBoardCells.clear();
    _moves.clear();
    _hint.reset();
    Emit(flow::AllMarksHidden{});
}

void TicTacToePlayFlow::ResetLine() {
    if (!_line) return;
    _line.reset();
    Emit(flow::LineReset{});
}

// Every mark the game reports passes through here, which keeps the map for drawing and the ordered
// list for saving in step. A mark that is not animated makes no tick.
void TicTacToePlayFlow::OnMarkPlaced(const BoardCell& cell, TurnPlay symbol, bool animated) {
    _hint.reset();
    _target.reset();
    if (animated) Emit(flow::PlaySound{flow::Sound::Tick});
    _dicBoardCells[cell] = symbol;
    _moves.push_back({cell, symbol});
    Emit(flow::MarkPlaced{cell, symbol, animated});
}

void TicTacToePlayFlow::OnCellBlocked(const BoardCell& cell) {
    Emit(flow::CellBlocked{cell});
}

void TicTacToePlayFlow::OnTurnIcons(TurnPlay first, TurnPlay second) {
    _icons = {first, second};
}

void TicTacToePlayFlow::OnHighlightTurn(int icon) {
    _highlight = icon;
}

void TicTacToePlayFlow::OnTargetFrame(std::optional<BoardCell> cell) {
    _target = cell;
}

// The line is stored before OnEndLevel runs, so its start event is queued ahead of the end
// dialog's, and Capture already refuses to save the decided game.
void TicTacToePlayFlow::OnLineComplete(const std::string& text, const std::vector<BoardCell>& cells,
                                       TurnPlay mover) {
    _line = WinningLine::Build(text, cells, mover, _layout, _options.timeAnimation);
    _lineStartedAt = _now;
    _lineSoundPlayed = false;
    Emit(flow::LineStarted{*_line});
    // The result is known with the last mark: the screen holds the card back while the line draws.
    OnEndLevel(text, false);
}

// Reached directly for a draw, or through OnLineComplete for a win or loss. The saved game is
// removed here, so a finished game can't be resumed.
void TicTacToePlayFlow::OnEndLevel(const std::string& text, bool isDraw) {
    _game.OnEnd(isDraw);
    _slot.Remove();
    _interactive = false;
    EndDialogData data = EndCard(text, isDraw);
    if (isDraw) {
        Emit(flow::PlaySound{flow::Sound::Draw});
    } else if (data.endState == EnumDialogEndState::WinNext) {
        // WinNext is set only for a campaign win, so free games never touch the progress. Both
        // results are parked until OnNextLevel, and _numberCampaignPlay keeps naming the level
        // just won.
        CampaignWin win = CampaignProgress::OnWin(_numberCampaignPlay);
        _nextCampaignLevel = win.levelToPlay;
        _completedProgress = win.next;
    }
    _endDialog = data;
    Emit(flow::OpenEndDialog{std::move(data)});
}

std::optional<TicTacToeSave> TicTacToePlayFlow::Capture() const {
    if (!_playPanelShown || !_game.IsGameStart() || _line || _endDialog || _moves.empty())
        return std::nullopt;
    TicTacToeSave save;
    save.board = _picker.Type();
    save.play = _currentTypePlay;
    // Free games may hold -1 or 0 here; both are saved as 0, which Restore reads as no campaign
    // level.
    save.campaignLevel = std::max(0, _numberCampaignPlay);
    save.difficulty = _game.IsExpert() ? kExpertDifficulty : std::clamp(_difficulty, 0, 2);
    // Only a game against the computer has a symbol to store; with other turn controllers the save
    // keeps its default.
    if (const auto* computer = dynamic_cast<const VersusComputerTurns*>(_game.Input()))
        save.computerSymbol = computer->ComputerSymbol();
    save.moves = _moves;
    return save;
}

bool TicTacToePlayFlow::Restore(const TicTacToeSave& save) {
    ResetLine();
    _endDialog.reset();
    _nextCampaignLevel.reset();
    _completedProgress.reset();
    _interactive = true;
    if (save.campaignLevel > 0) {
        // The exact level is required. StartCampaign would accept a substitute, and the saved
        // marks would then be replayed on a level they were not made for. An empty result also
        // differs from the number and returns false.
        if (Catalogue().ResolvePlayable(save.campaignLevel) != save.campaignLevel) return false;
        if (!StartCampaign(save.campaignLevel)) return false;
    } else {
        _numberCampaignPlay = 0;
        _currentTypePlay = save.play;
        if (save.play == TypePlay::AI) {
            _difficulty = save.difficulty;
            Emit(flow::SetDifficulty{_difficulty});
            TicTacToeGame::OnSetLevelAI(_difficulty);
            _game.SetExpert(_difficulty == kExpertDifficulty);
        }
        _picker.OnChangeTypeNumber(save.board);
        OnPlayGame(save.play, nullptr);
    }
    // Marks are replayed last, because OnPlayGame clears the board and starts the game whose
    // controller receives them.
    if (TurnController* turns = _game.Input()) turns->RestoreMoves(save.moves, save.computerSymbol);
    return true;
}

std::optional<TicTacToeSave> TicTacToePlayFlow::ReadSavedGame() {
    return _slot.Load<TicTacToeSave>([this](std::string_view text, std::string& why) {
        return TicTacToeSave::FromJson(text, Catalogue(), why);
    });
}

// There are three outcomes: a running game with marks is written, a finished one removes the file,
// and anything else, such as the start panel or an empty board, leaves an earlier save untouched.
void TicTacToePlayFlow::SaveProgress() {
    if (auto save = Capture())
        _slot.Write(save->ToJson());
    else if (_line || _endDialog)
        _slot.Remove();
}

// Decides the result by comparing the text with the turn controllers' own constants, so a text
// that matches none of them and is no draw counts as the player's win.
EndDialogData TicTacToePlayFlow::EndCard(const std::string& text, bool isDraw) const {
    const TypeBoard type = _picker.Type();
    const std::string board = BoardLabel(type) + " board";
    const std::string run = std::to_string(WinLength(type));
    const std::string level =
        _numberCampaignPlay > 0 ? "Level " + std::to_string(_numberCampaignPlay) + ": " : std::string();
    EndDialogData data;
    data.typeShow = EnumDialogEndTypeShow::Text;
    data.txtShow = {text.empty() || isDraw ? EndDialogData::kDrawText : text};
    if (isDraw) {
        data.endState = EnumDialogEndState::Draw;
        data.line = level + "the " + board + " is full, no line of " + run;
    } else if (text == VersusComputerTurns::kYouLose) {
        data.endState = EnumDialogEndState::Lose;
        data.line = level + "the Computer lined up " + run + " on the " + board;
    } else if (text == TwoPlayerTurns::kPlayer1Win || text == TwoPlayerTurns::kPlayer2Win) {
        // Two people on one device: the seat that won, never "you".
        const bool first = text == TwoPlayerTurns::kPlayer1Win;
        data.endState = EnumDialogEndState::WinReplay;
        data.title = first ? "PLAYER 1 WINS" : "PLAYER 2 WINS";
        data.line = std::string(first ? "Player 1" : "Player 2") + " lined up " + run + " on the " + board;
    } else {
        data.endState = _numberCampaignPlay > 0 ? EnumDialogEndState::WinNext : EnumDialogEndState::WinReplay;
        data.line = level + "you lined up " + run + " on the " + board;
    }
    // Without a level prefix the sentence may start in lower case: "you lined up" becomes "You
    // lined up", as 'y' - 'a' + 'A' is 'Y'. A line starting with "Level 4: " is already
    // capitalised and stays as it is.
    if (!data.line.empty() && data.line.front() >= 'a' && data.line.front() <= 'z')
        data.line.front() = static_cast<char>(data.line.front() - 'a' + 'A');
    return data;
}

}  // namespace qb::tictactoe
