#pragma once
// Whose turn it is, how many pieces each side has left, and how the game ends.
#include <optional>
#include <string>

#include "games/checkers/BoardEvent.h"
#include "games/checkers/IPawnProperties.h"

namespace qb::checkers {

class ComputerPlayer;

class TurnHandler {
  public:
    TurnHandler(BoardEventQueue& events, PawnColor startingPawnColor, int whitePawnCount, int blackPawnCount,
                bool isGameVsCPU);

    // The computer player asked to move when the turn passes to Black (null in a two-player game).
    void SetComputerPlayer(ComputerPlayer* computerPlayer) { _computerPlayer = computerPlayer; }

    PawnColor GetTurn() const { return _turn; }
    void NextTurn();
    void DecrementPawnCount(const IPawnProperties& pawn);
    void CheckVictory();
    void EndGame(PawnColor winner);
    // The side to move gives up. Bound to a control; the computer calls it when it has no step.
    void Forfeit();

    bool IsGameVsCPU() const { return _isGameVsCPU; }
    bool IsGameOver() const { return _winner.has_value(); }
    std::optional<PawnColor> Winner() const { return _winner; }
    int WhitePawnCount() const { return _whitePawnCount; }
    int BlackPawnCount() const { return _blackPawnCount; }
    // Turns handed on since the game began (a resumed game starts from its saved count).
    int TurnsPlayed() const { return _turnsPlayed; }
    void SetTurnsPlayed(int turns) { _turnsPlayed = turns; }

    // "You" / "Computer" against the computer, else "Player 1" / "Player 2" (White is the first label).
    std::string PlayerName(PawnColor color) const;
    // The end card from the player's side: "YOU WIN!" or "GAME OVER" against the computer, the winning
    // colour between two people; the line names the winner and the time on the clock.
    std::string ResultTitle(PawnColor winner) const;
    std::string ResultLine(PawnColor winner, const std::string& time) const;
    // A loss only when the computer beat the player; two people always see a win.
    bool IsLossForPlayer(PawnColor winner) const { return _isGameVsCPU && winner == PawnColor::Black; }
    // "WHITE'S TURN"
    static std::string TurnText(PawnColor color) { return ColorName(color) + "'S TURN"; }
    // "WHITE WINS"
    static std::string WinText(PawnColor winner) { return ColorName(winner) + " WINS"; }

  private:
    BoardEventQueue& _events;
    PawnColor _turn;
    int _whitePawnCount;
    int _blackPawnCount;
    bool _isGameVsCPU;
    ComputerPlayer* _computerPlayer = nullptr;
    std::optional<PawnColor> _winner;
    int _turnsPlayed = 0;
};

}  // namespace qb::checkers
