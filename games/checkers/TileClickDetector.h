#pragma once
// A tap on a square or on the piece standing on it, as the screen's picking reports it.
#include "games/checkers/PawnMover.h"
#include "games/checkers/TileGetter.h"

namespace qb::checkers {

class TileClickDetector {
  public:
    TileClickDetector(TileGetter& tiles, PawnMover& pawnMover) : _tiles(tiles), _pawnMover(pawnMover) {}

    // An occupied square selects its piece, an empty one is a move target; off the board is ignored.
    void ClickTile(TileIndex index) {
        TileProperties* tile = _tiles.GetTile(index);
        if (!tile) return;
        if (IPawnProperties* pawn = tile->GetPawn())
            _pawnMover.PawnClicked(*pawn);
        else
            _pawnMover.TileClicked(index);
    }

  private:
    TileGetter& _tiles;
    PawnMover& _pawnMover;
};

}  // namespace qb::checkers
