#include "games/checkers/TurnHandler.h"

#include "games/checkers/ComputerPlayer.h"

namespace qb::checkers {

TurnHandler::TurnHandler(BoardEventQueue& events, PawnColor startingPawnColor, int whitePawnCount,
                         int blackPawnCount, bool isGameVsCPU)
    : _events(events),
      _turn(startingPawnColor),
      _whitePawnCount(whitePawnCount),
      _blackPawnCount(blackPawnCount),
      _isGameVsCPU(isGameVsCPU) {}

void TurnHandler::NextTurn() {
    // A finished game does not hand the move on; otherwise the computer would play (or forfeit) after it.
    if (IsGameOver()) return;
    _turn = OppositeColor(_turn);
    ++_turnsPlayed;
    _events.Push({.type = BoardEventType::TurnChanged, .color = _turn});
    if (_isGameVsCPU && _turn == PawnColor::Black && _computerPlayer && _computerPlayer->IsEnabled())
        _computerPlayer->DoCPUMove();
}

void TurnHandler::DecrementPawnCount(const IPawnProperties& pawn) {
    int& count = pawn.GetPawnColor() == PawnColor::White ? _whitePawnCount : _blackPawnCount;
    if (count > 0) --count;
    CheckVictory();
}

void TurnHandler::CheckVictory() {
    if (_whitePawnCount == 0)
        EndGame(PawnColor::Black);
    else if (_blackPawnCount == 0)
        EndGame(PawnColor::White);
}

void TurnHandler::EndGame(PawnColor winner) {
    if (IsGameOver()) return;  // the first result stands
    _winner = winner;
    _events.Push({.type = BoardEventType::GameOver, .color = winner});
}

void TurnHandler::Forfeit() {
    EndGame(OppositeColor(_turn));
}

std::string TurnHandler::PlayerName(PawnColor color) const {
    if (_isGameVsCPU) return color == PawnColor::White ? "You" : "Computer";
    return color == PawnColor::White ? "Player 1" : "Player 2";
}

std::string TurnHandler::ResultTitle(PawnColor winner) const {
    if (!_isGameVsCPU) return WinText(winner);
    return winner == PawnColor::White ? "YOU WIN!" : "GAME OVER";
}

std::string TurnHandler::ResultLine(PawnColor winner, const std::string& time) const {
    if (_isGameVsCPU && winner == PawnColor::Black) return "The Computer won in " + time;
    return PlayerName(winner) + " won in " + time;
}

}  // namespace qb::checkers
