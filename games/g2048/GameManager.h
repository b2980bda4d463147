#pragma once
// 2048's game: the board, the running score and the best score kept under "hiscore". The best score is
// stored the moment the running score passes it, so it survives a game that is never finished.
#include <optional>
#include <string>

#include "games/g2048/BoardSetup.h"
#include "games/g2048/GameSave.h"
#include "games/g2048/TileBoard.h"
#include "platform/storage/SaveSlot.h"
#include "shell/dialogs/DialogEndTypes.h"

namespace qb::g2048 {

class GameManager {
  public:
    static constexpr const char* kHiscoreKey = "hiscore";
    static constexpr const char* kHubTitle = "2048";

    explicit GameManager(BoardSetup setup = BoardSetup::Classic());
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // When the screen opens and on "levelreplay": score 0, best score read, two new tiles, input on.
    void NewGame();
    // Replay gives up the game in progress: its save goes with it.
    void OnLevelReplay();
    // Input off and the end dialog requested: "GAME OVER" over the final and the best score.
    void GameOver();
    // "Score 120 · Best 480", or "New best! Score 600" when this game beat the best it started with.
    static std::string EndLine(int score, int best, int bestBefore);
    void IncreaseScore(int points) { SetScore(score() + points); }
    void SetScore(int score);
    void SaveHiscore();
    int LoadHiscore() const;

    int score() const { return _score; }
    int hiscore() const { return _hiscore; }  // the best score as shown
    bool isGameOver() const { return _gameOver; }
    TileBoard& board() { return _board; }
    const TileBoard& board() const { return _board; }

    const std::optional<DialogEndRequest>& endDialog() const { return _endDialog; }
    // The end dialog to open, once.
    std::optional<DialogEndRequest> TakeEndDialogRequest();

    // The game in progress (a swipe made, not over) and its save, written at the save moments; a finished
    // game's save is removed. The saved game is read once when the screen opens, then continued or not.
    int moves() const { return _moves; }
    bool inProgress() const { return _moves > 0 && !_gameOver; }
    GameSave Capture() const;
    bool Restore(const GameSave& save);
    std::optional<GameSave> ReadSavedGame();
    void SaveProgress();
    SaveSlot& saveSlot() { return _slot; }

  private:
    TileBoard _board;
    int _score = 0;
    int _hiscore = 0;
    int _startHiscore = 0;  // the best score when this game began
    bool _gameOver = false;
    std::optional<DialogEndRequest> _endDialog;
    bool _endDialogTaken = false;
    int _moves = 0;
    SaveSlot _slot{"G2048", GameSave::kFileName};
};

}  // namespace qb::g2048
