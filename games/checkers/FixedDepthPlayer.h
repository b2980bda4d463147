#pragma once
// The fixed-depth levels (Beginner to Very Hard) for either side of any position: the game's own search,
// unchanged, on a board built from the position. It plays Black, so a White mover is searched on the board
// turned half round with the colours swapped, which the rules cannot tell apart. Draws from the shared
// random source as the game does.
#include <optional>

#include "games/checkers/CheckersPosition.h"

namespace qb::checkers {

// The whole turn the level picks, or nothing when the mover has none.
std::optional<Turn> FixedDepthTurn(const CheckersPosition& position, int depth);

}  // namespace qb::checkers
