#pragma once
// The board written as one text of lines for the pattern evaluation: every row and column, then the
// diagonals and anti-diagonals long enough to hold a win, each followed by ";".
#include <string>

#include "games/tictactoe/CaroBoard.h"

namespace qb::tictactoe {

class CaroLineText {
  public:
    static std::string Build(const CaroBoard& board, int numberWin);
};

}  // namespace qb::tictactoe
