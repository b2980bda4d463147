#pragma once
// Which moves a piece or a side has, found by scanning the piece's two diagonals edge to edge.
#include <vector>

#include "games/checkers/PawnMoveValidator.h"
#include "games/checkers/TileGetter.h"

namespace qb::checkers {

class MoveChecker {
  public:
    MoveChecker(const TileGetter& tiles, PawnMoveValidator& validator)
        : _tiles(tiles), _validator(validator) {}

    // Any live piece of this colour can capture (the obligation to capture).
    bool PawnsHaveCapturingMove(PawnColor color);
    bool PawnHasCapturingMove(const IPawnProperties& pawn);
    bool PawnHasNoncapturingMove(const IPawnProperties& pawn) const;
    bool PawnHasAnyMove(const IPawnProperties& pawn);
    // Targets along (1, 1) then (-1, 1), each in increasing row order.
    std::vector<TileIndex> GetPawnNoncapturingMoves(const IPawnProperties& pawn) const;
    std::vector<TileIndex> GetPawnCapturingMoves(const IPawnProperties& pawn);
    bool IsIndexValid(TileIndex index) const { return _tiles.IsIndexValid(index); }

  private:
    // Calls visit(square) for every square of both diagonals through the piece; stops when visit says so.
    template <class Visit>
    void ScanDiagonals(const IPawnProperties& pawn, Visit visit) const;
    template <class Visit>
    void ScanNear(const IPawnProperties& pawn, int distance, Visit visit) const;

    const TileGetter& _tiles;
    PawnMoveValidator& _validator;
};

}  // namespace qb::checkers
