#pragma once
// One change of the board for the screen to animate: glides take Tile::kGlideSeconds, and a spawned or
// merged-into tile gets its pop.
#include "games/g2048/Vector2.h"

namespace qb::g2048 {

struct TileEvent {
    enum class Kind {
        Spawned,  // tileId appeared on `to` with `number`
        Moved,    // tileId glides from `from` to `to`
        Merged,   // tileId glides from `from` onto intoTileId at `to`, which now shows `number`
        Removed,  // tileId (a merged tile) arrived and is gone
        Cleared,  // every tile is gone (a new game)
    };
    Kind kind = Kind::Spawned;
    int tileId = 0;
    int intoTileId = 0;
    Vector2Int from;
    Vector2Int to;
    int number = 0;
};

}  // namespace qb::g2048
