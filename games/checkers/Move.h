#pragma once
// One step of a turn; a chained capture is one Move per jump. Created from From and To; the other fields are
// filled in when the step is applied to the mirror board.
#include <cstdint>

#include "games/checkers/TileIndex.h"

namespace qb::checkers {

class IPawnProperties;

struct Move {
    Move() = default;
    Move(TileIndex from, TileIndex to) : From(from), To(to) {}

    TileIndex From;
    TileIndex To;
    IPawnProperties* CapturedPawn = nullptr;
    bool IsMulticapturing = false;  // the same piece must capture again after this step
    bool WasPawnPromoted = false;   // this step crowned the piece
    std::int32_t Score = 0;
};

}  // namespace qb::checkers
