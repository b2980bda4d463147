#include "games/tictactoe/CaroBoard.h"

namespace qb::tictactoe {

CaroBoard::CaroBoard(int boardSize)
    : cells(static_cast<size_t>(boardSize > 0 ? boardSize * boardSize : 0), kCaroEmpty),
      size(boardSize > 0 ? boardSize : 0) {}

}  // namespace qb::tictactoe
