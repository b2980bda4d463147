#pragma once
// Connect Four's rules and turn flow without a screen: the field, the turn, the held piece, the animated
// drop, the win check spread over frames and the computer's column choice. The screen calls Update once
// per frame with the frame time and the pointer, draws what it reads back, and opens the end dialog from
// TakeEndDialogRequest().
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/connect_four/BoardCamera.h"
#include "games/connect_four/ConnectFourSave.h"
#include "games/connect_four/ConnectFourSettings.h"
#include "games/connect_four/ExpertPlayer.h"
#include "games/connect_four/Field.h"
#include "games/connect_four/GameEvent.h"
#include "games/connect_four/Piece.h"
#include "games/connect_four/PieceDrop.h"
#include "games/connect_four/WinChecker.h"
#include "platform/core/BackgroundTask.h"
#include "platform/storage/SaveSlot.h"
#include "shell/dialogs/DialogEndTypes.h"

namespace qb::connect_four {

struct PointerInput {
    float boardX = 0.0f;            // the pointer's x in board units (see BoardCamera)
    bool pressedThisFrame = false;  // a press began in this frame
};

struct HeldPiece {
    Piece piece = Piece::Empty;
    BoardPoint position;
    bool visible = true;  // hidden while its falling copy is on the way
};

class GameController {
  public:
    static constexpr const char* kTextYourTurn = "Your Turn";
    static constexpr const char* kTextAI = "Computer's Turn";
    static constexpr const char* kTextPlayer1 = "Player 1";
    static constexpr const char* kTextPlayer2 = "Player 2";
    static constexpr const char* kTextPlayer1Win = "Player 1 Wins";
    static constexpr const char* kTextPlayer2Win = "Player 2 Wins";
    static constexpr const char* kTextYouWin = "You Win";
    static constexpr const char* kTextYouLose = "You Lose";
    static constexpr const char* kTextDraw = "Draw";

    explicit GameController(ConnectFourSettings settings = {});

    // difficulty is GameSettingMgr._Difficulty (3 is Expert); values outside 0..3 keep the current aiType.
    void OnStartGame(bool isAI, int difficulty);
    void CreateField();
    // One frame: the turn step, then the running drop and win check. Nothing moves while isLoading.
    void Update(float deltaTime, const PointerInput& pointer);
    void SetLoading(bool loading) { _isLoading = loading; }

    std::vector<int> GetPossibleMoves() const { return _field.GetPossibleMoves(); }
    int GetRowHighScore(Piece pieceType) const;
    std::int64_t GetScoreInPoint(int x, int y, Piece pieceType) const;
    bool FieldContainsEmptyCell() const { return _field.ContainsEmptyCell(); }

    const Field& field() const { return _field; }
    const ConnectFourSettings& settings() const { return _settings; }
    BoardCamera camera() const { return BoardCamera(_settings.numColumns, _settings.numRows); }
    PlayType typePlay() const { return _typePlay; }
    AIType aiType() const { return _aiType; }
    bool isPlayersTurn() const { return _isPlayersTurn; }
    bool isLoading() const { return _isLoading; }
    bool isDropping() const { return _isDropping; }
    bool isCheckingForWinner() const { return _isCheckingForWinner; }
    bool gameOver() const { return _gameOver; }
    bool mouseButtonPressed() const { return _mouseButtonPressed; }
    bool IsComputerTurn() const { return _typePlay == PlayType::AI && !_isPlayersTurn; }
    Piece MoverPiece() const { return _isPlayersTurn ? Piece::Blue : Piece::Red; }
    const std::string& turnLabel() const { return _turnLabel; }
    // The Expert's move is being worked out on its worker; the screen shows a cue meanwhile.
    bool thinking() const { return _thinking; }

    const std::optional<HeldPiece>& heldPiece() const { return _heldPiece; }
    // The falling copy; its target cell is already written in field(), so the screen skips that cell.
    const std::optional<PieceDrop>& fallingPiece() const { return _drop; }
    const std::vector<WinLine>& winningLines() const { return _winningLines; }
    const std::optional<DialogEndRequest>& endDialog() const { return _endDialog; }

    // What happened in the last Update.
    const std::vector<GameEvent>& events() const { return _events; }
    // The end dialog to open, once.
    std::optional<DialogEndRequest> TakeEndDialogRequest();

    // The game in progress as a save: nothing before the first piece, after the end, or when the piece
    // on its way ends the game. A piece still falling counts as landed.
    std::optional<ConnectFourSave> Capture() const;
    // Puts a read save on the board, the turn and the opponent as saved; false when it is for another board.
    bool Restore(const ConnectFourSave& save);
    std::optional<ConnectFourSave> ReadSavedGame();
    // At the save moments: the game in progress is written; a finished one's file removed.
    void SaveProgress();
    SaveSlot& saveSlot() { return _slot; }

  private:
    enum class Phase { Idle, Falling, CheckingWin };

    void FrameStep(float deltaTime, const PointerInput& pointer);
    void SpawnPiece(float pointerX);
    void SpawnAt(float x);
    // Starts the Expert's search, or spawns its piece once the answer is in; a frame never waits for it.
    void ThinkOrSpawn();
    void dropPiece(float deltaTime);
    void ResumeSequence(float deltaTime);
    void Land();
    void Won();  // starts the win check; it runs on over the next frames
    void FinishWinCheck();
    void UpdateTurnLabel();
    void Emit(GameEvent::Kind kind, Piece piece, int column = -1, int row = -1);

    ConnectFourSettings _settings;
    Field _field;
    PlayType _typePlay = PlayType::Dual;
    AIType _aiType = AIType::easy;
    bool _isPlayersTurn = true;
    bool _isLoading = true;  // the menu is up when the screen opens
    bool _isDropping = false;
    bool _isCheckingForWinner = false;
    bool _gameOver = false;
    bool _mouseButtonPressed = false;
    std::string _turnLabel;

    std::optional<HeldPiece> _heldPiece;
    std::optional<PieceDrop> _drop;
    Phase _phase = Phase::Idle;
    WinChecker _winChecker;
    std::vector<WinLine> _winningLines;
    std::optional<DialogEndRequest> _endDialog;
    bool _endDialogTaken = false;
    std::vector<GameEvent> _events;
    bool _thinking = false;
    SaveSlot _slot{"ConnectFour", ConnectFourSave::kFileName};
    // The Expert keeps its table from move to move; only one search uses it at a time.
    std::shared_ptr<ExpertPlayer> _expert;
    BackgroundTask<int> _search;  // last: stops before the members its job may read go away
};

}  // namespace qb::connect_four
