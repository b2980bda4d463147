#pragma once
// Board space (x along the columns, z along the rows, y up) is left-handed; the 3D maths is right-handed.
// The view flips z once here, so columns still grow to the right as White looks up the board.
#include "games/checkers/BoardPosition.h"
#include "platform/core/Math3D.h"

namespace qb::checkers {

inline Vec3 ToWorld(BoardPosition p) {
    return {p.x, p.y, -p.z};
}

inline BoardPosition FromWorld(Vec3 p) {
    return {p.x, p.y, -p.z};
}

}  // namespace qb::checkers
