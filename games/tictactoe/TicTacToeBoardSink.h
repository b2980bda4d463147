#pragma once
// What a turn controller reports while a game runs; the play flow turns it into state and events for
// the screen.
#include <optional>
#include <string>
#include <vector>

#include "games/tictactoe/BoardCell.h"
#include "games/tictactoe/TicTacToeTypes.h"

namespace qb::tictactoe {

class TicTacToeBoardSink {
  public:
    virtual ~TicTacToeBoardSink() = default;
    // A mark appeared; pre-placed marks are not animated and make no sound.
    virtual void OnMarkPlaced(const BoardCell& cell, TurnPlay symbol, bool animated) = 0;
    // A campaign's pre-placed cell: dead for the rules and the computer, shown as blocked.
    virtual void OnCellBlocked(const BoardCell& cell) = 0;
    // The symbols of the two turn icons (first, second).
    virtual void OnTurnIcons(TurnPlay first, TurnPlay second) = 0;
    // 0 highlights the first turn icon, 1 the second.
    virtual void OnHighlightTurn(int icon) = 0;
    // The target frame on a free cell under the held pointer, or hidden.
    virtual void OnTargetFrame(std::optional<BoardCell> cell) = 0;
    // A completed line: the game is over, the line is drawn, the end follows.
    virtual void OnLineComplete(const std::string& text, const std::vector<BoardCell>& cells,
                                TurnPlay mover) = 0;
    // A game over without a line (a draw, or a computer without a move).
    virtual void OnEndLevel(const std::string& text, bool isDraw) = 0;
};

}  // namespace qb::tictactoe
