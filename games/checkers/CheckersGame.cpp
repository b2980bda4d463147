#include "games/checkers/CheckersGame.h"

#include <algorithm>
#include <utility>

#include "games/checkers/AIPawnProperties.h"
#include "games/checkers/CheckersPrefs.h"
#include "platform/core/Log.h"

namespace qb::checkers {
namespace {

int CountOf(const std::vector<PawnPlacement>& pawns, PawnColor color) {
    return static_cast<int>(
        std::count_if(pawns.begin(), pawns.end(), [&](const PawnPlacement& p) { return p.color == color; }));
}

// The computer only moves when the turn passes to Black, so it needs White to open.
PawnColor StartingColor(const GameSetup& setup) {
    if (setup.vsCpu && setup.startingPawnColor != PawnColor::White && setup.turnsPlayed == 0) {
        Log::Warning("CheckersGame", "against the computer White moves first");
        return PawnColor::White;
    }
    return setup.startingPawnColor;
}

template <class Pawn>
std::unique_ptr<Board> BuildBoard(const GameSetup& setup) {
    auto board = std::make_unique<Board>(setup.boardSize);
    PawnsGenerator::Generate(board->Tiles(), setup.pawns,
                             [](PawnColor c) { return std::make_unique<Pawn>(c); });
    return board;
}

}  // namespace

GameSetup GameSetup::Standard(int boardSize, int pawnRows, bool vsCpu, int difficulty) {
    GameSetup setup;
    setup.boardSize = boardSize;
    setup.pawns = PawnsGenerator::Placements(boardSize, pawnRows);
    setup.vsCpu = vsCpu;
    setup.difficulty = difficulty;
    return setup;
}

GameSetup GameSetup::FromPrefs() {
    const int boardSize = CheckersPrefs::BoardSize();
    return Standard(boardSize, CheckersPrefs::PawnRows(boardSize), CheckersPrefs::IsVsCpu(),
                    CheckersPrefs::Difficulty(boardSize));
}

CheckersGame::CheckersGame(GameSetup setup)
    : _board(BuildBoard<PawnProperties>(setup)),
      _mirror(BuildBoard<AIPawnProperties>(setup)),
      _turnHandler(_events, StartingColor(setup), CountOf(setup.pawns, PawnColor::White),
                   CountOf(setup.pawns, PawnColor::Black), setup.vsCpu),
      _pawnMover(*_board, _turnHandler, _events, setup.movement),
      _clickDetector(_board->Tiles(), _pawnMover),
      _aiPawnMover(*_mirror),
      _moveTreeBuilder(
          *_mirror, _aiPawnMover,
          CheckersPrefs::IsExpert(setup.difficulty) ? CheckersPrefs::kDifficultyRange.max : setup.difficulty),
      _computerPlayer(_moveTreeBuilder, _turnHandler),
      _aiManager(_computerPlayer),
      _difficulty(setup.difficulty) {
    for (PawnColor color : {PawnColor::White, PawnColor::Black})
        for (IPawnProperties* pawn : _board->Tiles().Pawns(color))
            static_cast<PawnProperties*>(pawn)->SetPosition(BoardPosition::OfTile(pawn->GetTileIndex()));
    if (CheckersPrefs::IsExpert(setup.difficulty))
        _computerPlayer.SetExpert(_board->Tiles(), setup.expertBudget);
    _aiManager.Start(setup.vsCpu);
    _computerPlayer.SetClickDetector(&_clickDetector);
    _pawnMover.SetComputerPlayer(&_computerPlayer);
    _turnHandler.SetComputerPlayer(&_computerPlayer);
    _timer.Set(setup.elapsedSeconds);
    _turnHandler.SetTurnsPlayed(setup.turnsPlayed);
    _computerOpens = setup.vsCpu && _turnHandler.GetTurn() == PawnColor::Black;
}

void CheckersGame::Update(float deltaTime) {
    // The clock stops with the game, so the end card and the top bar show the same time.
    if (!_turnHandler.IsGameOver()) _timer.Update(deltaTime);
    // Black's turn is asked for when the turn passes to it; a game resumed on Black's turn asks once here.
    if (std::exchange(_computerOpens, false)) _computerPlayer.DoCPUMove();
    _computerPlayer.Update();
    _pawnMover.Update(deltaTime);
}

std::vector<const PawnProperties*> CheckersGame::Pawns() const {
    std::vector<const PawnProperties*> pawns;
    for (PawnColor color : {PawnColor::White, PawnColor::Black})
        for (const IPawnProperties* pawn : _board->Tiles().Pawns(color))
            pawns.push_back(static_cast<const PawnProperties*>(pawn));
    return pawns;
}

std::optional<CheckersSave> CheckersGame::Capture(int pawnRows) const {
    if (_turnHandler.IsGameOver() || _turnHandler.TurnsPlayed() == 0 || _pawnMover.IsPawnMoving() ||
        _pawnMover.IsMoveMulticapturing())
        return std::nullopt;
    // The searching levels answer within the frame the turn passes; only the Expert's thinking can be saved.
    if (_turnHandler.IsGameVsCPU() && _turnHandler.GetTurn() == PawnColor::Black &&
        !CheckersPrefs::IsExpert(_difficulty))
        return std::nullopt;
    CheckersSave save;
    save.boardSize = _board->BoardSize();
    save.pawnRows = pawnRows;
    save.vsCpu = _turnHandler.IsGameVsCPU();
    save.difficulty = _difficulty;
    save.turn = _turnHandler.GetTurn();
    save.seconds = _timer.Elapsed();
    save.turnsPlayed = _turnHandler.TurnsPlayed();
    for (const PawnProperties* pawn : Pawns())
        if (pawn->IsLive())
            save.pawns.push_back({pawn->GetPawnColor(), pawn->GetTileIndex(), pawn->IsKing()});
    return save;
}

void CheckersGame::SaveProgress(int pawnRows) {
    if (auto save = Capture(pawnRows))
        CheckersSave::Slot().Write(save->ToJson());
    else if (_turnHandler.IsGameOver())
        CheckersSave::Slot().Remove();
}

}  // namespace qb::checkers
