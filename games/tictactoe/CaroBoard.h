#pragma once
// The computer player's board: one character per cell, " " empty, "o" the human, "x" the computer,
// whatever symbols the two sides show on screen. The searcher reads and writes it directly.
#include <cstddef>
#include <vector>

#include "games/tictactoe/Position.h"

namespace qb::tictactoe {

inline constexpr char16_t kCaroEmpty = u' ';
inline constexpr char16_t kCaroHuman = u'o';
inline constexpr char16_t kCaroComputer = u'x';

class CaroBoard {
  public:
    explicit CaroBoard(int boardSize);

    bool CheckPosition(int x, int y) const { return x >= 0 && x < size && y >= 0 && y < size; }

    // cells[x, y]; callers check CheckPosition first.
    char16_t& Cell(int x, int y) { return cells[static_cast<size_t>(x * size + y)]; }
    char16_t Cell(int x, int y) const { return cells[static_cast<size_t>(x * size + y)]; }

    std::vector<char16_t> cells;
    int size;
    Position PrevMove;
    Position CurrMove;
    std::vector<Position> _ArrMove;  // every move in order, oldest first
};

}  // namespace qb::tictactoe
