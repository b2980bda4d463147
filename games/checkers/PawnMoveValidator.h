#pragma once
// Legality of one step for one piece. Keeps the piece found by the last successful capture question, so an
// instance must not serve two questions at once; each board has its own.
#include "games/checkers/IPawnProperties.h"
#include "games/checkers/TileGetter.h"

namespace qb::checkers {

class PawnMoveValidator {
  public:
    explicit PawnMoveValidator(const TileGetter& tiles) : _tiles(tiles) {}

    // A legal non-capturing move: men one square forward, kings any distance along a free diagonal.
    bool IsValidMove(const IPawnProperties& pawn, TileIndex targetTile) const;
    // A legal capture: the square just before the target holds an opponent and the rest of the path is free.
    // Kings capture from any distance but always land directly behind the captured piece.
    bool IsCapturingMove(const IPawnProperties& pawn, TileIndex targetTile);
    IPawnProperties* GetPawnToCapture() const { return _pawnToCapture; }

  private:
    const TileGetter& _tiles;
    IPawnProperties* _pawnToCapture = nullptr;
};

}  // namespace qb::checkers
