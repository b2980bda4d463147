#pragma once
// Which square a pointer ray points at: a piece it meets first (top or side) stands for its square,
// otherwise the square under the ray's crossing of the board plane.
#include <optional>
#include <vector>

#include "games/checkers/TileIndex.h"
#include "games/checkers/ui/BoardMesh.h"
#include "platform/core/Math3D.h"

namespace qb::checkers {

class BoardPicker {
  public:
    static std::optional<TileIndex> Pick(const Ray& ray, int boardSize, const std::vector<PieceLook>& pieces);
};

}  // namespace qb::checkers
