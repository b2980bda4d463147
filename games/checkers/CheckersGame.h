#pragma once
// One game on the visible board, with the computer side when it plays: what the "Mini-Checkers" screen
// drives. The screen forwards taps on squares and pieces and the frame time, draws the pieces from their
// state and reacts to the events.
#include <chrono>
#include <memory>
#include <vector>

#include "games/checkers/AIManager.h"
#include "games/checkers/AIPawnMover.h"
#include "games/checkers/Board.h"
#include "games/checkers/BoardEvent.h"
#include "games/checkers/CheckersSave.h"
#include "games/checkers/ComputerPlayer.h"
#include "games/checkers/MoveTreeBuilder.h"
#include "games/checkers/PawnMover.h"
#include "games/checkers/PawnProperties.h"
#include "games/checkers/PawnsGenerator.h"
#include "games/checkers/TileClickDetector.h"
#include "games/checkers/Timer.h"
#include "games/checkers/TurnHandler.h"

namespace qb::checkers {

struct GameSetup {
    int boardSize = 8;
    std::vector<PawnPlacement> pawns;
    bool vsCpu = false;
    int difficulty = 3;  // a search depth, or CheckersPrefs::kExpertDifficulty
    std::chrono::milliseconds expertBudget = ExpertPlayer::kDefaultBudget;
    PawnColor startingPawnColor = PawnColor::White;
    MovementSettings movement;
    // A resumed game: its clock and turns so far. Against the computer it may resume with Black to move.
    float elapsedSeconds = 0;
    int turnsPlayed = 0;

    // The opening position of the given size.
    static GameSetup Standard(int boardSize, int pawnRows, bool vsCpu, int difficulty);
    // "BoardSize", "PawnRows", "VsCPU" and "Difficulty" as stored (clamped to their ranges).
    static GameSetup FromPrefs();
};

class CheckersGame {
  public:
    explicit CheckersGame(GameSetup setup);
    CheckersGame(const CheckersGame&) = delete;
    CheckersGame& operator=(const CheckersGame&) = delete;

    void Update(float deltaTime);
    // A tap on a square or on the piece standing on it.
    void TapTile(TileIndex index) { _clickDetector.ClickTile(index); }
    void Forfeit() { _turnHandler.Forfeit(); }

    std::vector<BoardEvent> TakeEvents() { return _events.TakeAll(); }
    int BoardSize() const { return _board->BoardSize(); }
    bool IsVsCpu() const { return _aiManager.IsActive(); }
    // The Expert is working out its turn on its worker.
    bool IsComputerThinking() const { return _computerPlayer.IsThinking(); }
    // Every piece still on the visible board.
    std::vector<const PawnProperties*> Pawns() const;

    Board& VisibleBoard() { return *_board; }
    Board& MirrorBoard() { return *_mirror; }
    TurnHandler& Turns() { return _turnHandler; }
    const TurnHandler& Turns() const { return _turnHandler; }
    PawnMover& Mover() { return _pawnMover; }
    const PawnMover& Mover() const { return _pawnMover; }
    MoveTreeBuilder& TreeBuilder() { return _moveTreeBuilder; }
    const Timer& GameTimer() const { return _timer; }

    // The game as a save, between turns only: nothing before the first turn, after the end, or while a step
    // or a chain of captures is on its way. The options are the setup's; pawnRows is kept for Replay.
    std::optional<CheckersSave> Capture(int pawnRows) const;
    // At the save moments: a game between turns is written (mid-step the last save stays); a finished one's
    // file is removed.
    void SaveProgress(int pawnRows);

  private:
    BoardEventQueue _events;
    std::unique_ptr<Board> _board;
    std::unique_ptr<Board> _mirror;
    TurnHandler _turnHandler;
    PawnMover _pawnMover;
    TileClickDetector _clickDetector;
    AIPawnMover _aiPawnMover;
    MoveTreeBuilder _moveTreeBuilder;
    ComputerPlayer _computerPlayer;
    AIManager _aiManager;
    Timer _timer;
    int _difficulty;
    bool _computerOpens = false;  // a resumed game against the computer with Black to move
};

}  // namespace qb::checkers
