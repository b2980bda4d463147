#include "games/checkers/IPawnProperties.h"

#include "games/checkers/TileProperties.h"

namespace qb::checkers {

TileIndex IPawnProperties::GetTileIndex() const {
    return _tile ? _tile->GetTileIndex() : TileIndex{-1, -1};
}

}  // namespace qb::checkers
