#pragma once
// A simple player for tools and benchmarks: of every shown piece and every cell it fits, the placement
// that clears the most lines, then the one whose blocks touch the most full cells and walls.
#include <optional>

#include "games/line_clear/NextViewerControl.h"

namespace qb::line_clear {

struct Placement {
    int slot = 0;
    Cell anchor;
};

std::optional<Placement> ChoosePlacement(const Grid& grid, const NextViewerControl& offers);

}  // namespace qb::line_clear
