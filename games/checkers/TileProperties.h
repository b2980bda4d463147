#pragma once
// One square. It may hold an inactive captured piece next to an active one (mirror board during a search),
// so it keeps every attached piece and answers with the active one.
#include <vector>

#include "games/checkers/IPawnProperties.h"
#include "games/checkers/TileIndex.h"

namespace qb::checkers {

class TileProperties {
  public:
    explicit TileProperties(TileIndex index) : _index(index) {}

    TileIndex GetTileIndex() const { return _index; }
    bool IsOccupied() const { return GetPawn() != nullptr; }
    // The active piece on the square, or null.
    IPawnProperties* GetPawn() const {
        for (IPawnProperties* pawn : _pawns)
            if (pawn->IsLive()) return pawn;
        return nullptr;
    }

  private:
    friend class TileGetter;
    TileIndex _index;
    std::vector<IPawnProperties*> _pawns;
};

}  // namespace qb::checkers
