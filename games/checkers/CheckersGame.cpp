#include "games/checkers/CheckersGame.h"

#include <algorithm>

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
    if (setup.vsCpu && setup.startingPawnColor != PawnColor::White) {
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
      _aiManager(_computerPlayer) {
    for (PawnColor color : {PawnColor::White, PawnColor::Black})
        for (IPawnProperties* pawn : _board->Tiles().Pawns(color))
            static_cast<PawnProperties*>(pawn)->SetPosition(BoardPosition::OfTile(pawn->GetTileIndex()));
    if (CheckersPrefs::IsExpert(setup.difficulty))
        _computerPlayer.SetExpert(_board->Tiles(), setup.expertBudget);
    _aiManager.Start(setup.vsCpu);
    _computerPlayer.SetClickDetector(&_clickDetector);
    _pawnMover.SetComputerPlayer(&_computerPlayer);
    _turnHandler.SetComputerPlayer(&_computerPlayer);
}

void CheckersGame::Update(float deltaTime) {
    // The clock stops with the game, so the end card and the top bar show the same time.
    if (!_turnHandler.IsGameOver()) _timer.Update(deltaTime);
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

}  // namespace qb::checkers
