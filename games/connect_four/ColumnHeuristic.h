#pragma once
// The computer's judgement of a column: signed run values around the landing cell, positive for the
// mover's own lines, negative for the opponent's (always Blue). Runs are 64-bit: k pieces give a value of
// k digits, which would overflow 32 bits on larger fields.
#include <cstdint>

#include "games/connect_four/Field.h"
#include "games/connect_four/Piece.h"

namespace qb::connect_four {

class ColumnHeuristic {
  public:
    // The value of cell [x, y] as a landing cell for pieceType.
    static std::int64_t GetScoreInPoint(const Field& field, int x, int y, Piece pieceType);
    // The open column the heuristic prefers; equal values are settled by fair coins, which favours later
    // columns. A full column is never chosen; -1 when every column is full.
    static int GetRowHighScore(const Field& field, Piece pieceType);
    // The value of a column's landing cell, 0 for a full column.
    static std::int64_t ColumnScore(const Field& field, int column, Piece pieceType);
};

}  // namespace qb::connect_four
