#pragma once
// One board with its own rule objects. The visible board and the computer's mirror board are two of these,
// so no rule question ever reaches the other board.
#include "games/checkers/MoveChecker.h"
#include "games/checkers/PawnMoveValidator.h"
#include "games/checkers/PromotionChecker.h"
#include "games/checkers/TileGetter.h"

namespace qb::checkers {

class Board {
  public:
    explicit Board(int boardSize)
        : _tiles(boardSize), _validator(_tiles), _checker(_tiles, _validator), _promotion(boardSize) {}
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    int BoardSize() const { return _tiles.BoardSize(); }
    TileGetter& Tiles() { return _tiles; }
    const TileGetter& Tiles() const { return _tiles; }
    PawnMoveValidator& Validator() { return _validator; }
    MoveChecker& Checker() { return _checker; }
    const PromotionChecker& Promotion() const { return _promotion; }

  private:
    TileGetter _tiles;
    PawnMoveValidator _validator;
    MoveChecker _checker;
    PromotionChecker _promotion;
};

}  // namespace qb::checkers
