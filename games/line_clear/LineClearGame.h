#pragma once
// One line-clear game from the screen's point of view: the grid, the three offers, the score and best
// score, game over, and the snapshot written when the app goes to the background and used once when the
// screen opens again. No drawing here; the screen reads the state and plays the moves' effects.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/line_clear/Grid.h"
#include "games/line_clear/NextViewerControl.h"
#include "games/line_clear/PieceTable.h"
#include "games/line_clear/ScoreCounter.h"
#include "games/line_clear/Snapshot.h"
#include "shell/dialogs/DialogEndTypes.h"

namespace qb::line_clear {

enum class MainState : int { Home = 0, Ingame = 1, GameOver = 2, Pause = 3, Waiting = 4, Exit = 5 };
enum class PlayType : int { Normal = 0, Tutorial = 1 };
// The praise shown for three lines and more at once.
enum class Praise { None, Good, Excellent, Perfect };
Praise PraiseFor(int lines);

// The keys this game keeps in the key-value store.
struct Settings {
    static constexpr const char* kBest = "best";
    static constexpr const char* kContinue = "continue";
    static constexpr const char* kContinueData = "continuedata";
    static constexpr const char* kSound = "sound";        // effects on (1) or off (0)
    static constexpr const char* kSoundBg = "soundbg";    // kept for the background sound, which has none
    static constexpr const char* kMusic = "music";        // kept for the music, which has none
    static constexpr const char* kLevel = "level";        // the difficulty band of the game in play, from 1
    static constexpr const char* kMaxLevel = "maxlevel";  // the highest band ever reached
    static constexpr const char* kTime = "time";          // whole seconds played, all games
    static constexpr const char* kTimePlay = "timeplay";  // games started
    static constexpr const char* kTypeMove = "typemove";  // kept; the drag has one way of moving
    static constexpr const char* kStar = "star";          // kept; the game awards no stars
};

struct MoveResult {
    int slot = 0;
    Types type = Types::O0;
    std::vector<Cell> cells;                          // where the blocks landed
    std::vector<std::pair<Cell, int>> clearedBlocks;  // every cleared cell with the block it held
    ClearResult clear;
    Praise praise = Praise::None;
    bool newSet = false;
    bool gameOver = false;
};

class LineClearGame {
  public:
    static constexpr const char* kHubTitle = "Block Puzzle";

    LineClearGame(PieceTable table, DrawInt draw);

    // The screen opened: a waiting snapshot is used (once), otherwise a new game starts.
    void OnSceneOpen();
    void NewGame();
    // False (with a warning, and a new game) when the snapshot is damaged.
    bool Resume(std::string_view snapshot);

    bool CanPlace(int slot, int row, int col) const;
    std::optional<MoveResult> Place(int slot, int row, int col);
    void Update(float dt);

    // The pause dialog in front of the game (or gone again).
    void SetPauseDialog(bool shown);
    // The time played, kept at every moment the screen may go away (the pause dialog, leaving). The best is
    // written at the end and on exit, so that the end card's "New best!" still compares with the best from
    // before this game; the waiting snapshot is only for the background, since it is used once.
    void SaveProgress();
    void OnApplicationPause();
    void OnApplicationResume();
    void OnExit();

    SnapshotData Snapshot() const;
    std::optional<HelpHint> Help() const {
        return _state == MainState::Ingame ? _offers.CheckHelp(_grid) : std::nullopt;
    }
    std::optional<DialogEndRequest> TakeEndDialogRequest();

    MainState state() const { return _state; }
    PlayType playType() const { return _playType; }
    const Grid& grid() const { return _grid; }
    const NextViewerControl& offers() const { return _offers; }
    const ScoreCounter& score() const { return _score; }
    const PieceTable& table() const { return _table; }
    int moves() const { return _moves; }
    bool resumed() const { return _resumed; }

  private:
    void DrawSet();
    void GameOver();
    void StoreBest();
    void StoreTime();
    void TrackLevel();

    PieceTable _table;
    DrawInt _draw;
    Grid _grid;
    NextViewerControl _offers;
    ScoreCounter _score;
    MainState _state = MainState::Home;
    PlayType _playType = PlayType::Normal;
    std::optional<DialogEndRequest> _endDialog;
    bool _endDialogTaken = false;
    float _unsavedSeconds = 0;
    int _moves = 0;
    bool _resumed = false;
};

}  // namespace qb::line_clear
