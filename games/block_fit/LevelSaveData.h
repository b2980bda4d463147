#pragma once
// A level in progress as it is kept in the save: where each shape's anchor lies and which shapes a hint
// has revealed. Its timestamp ties it to the level text it was played on.
#include <optional>
#include <string>
#include <vector>

#include "games/block_fit/LevelData.h"

namespace qb::block_fit {

struct LevelSaveData {
    std::string timestamp;
    std::vector<std::optional<CellPos>> placedCellPositions;  // one per shape
    std::vector<int> hintsPlaced;

    bool operator==(const LevelSaveData&) const = default;
    bool Empty() const;
    // "x,y" per shape, "-1,-1" for one off the board, joined by ",".
    std::string PlacedText() const;
    // The reverse; none when the text is not pairs of integers. A pair with a -1 is not placed.
    static std::optional<std::vector<std::optional<CellPos>>> ParsePlaced(const std::string& text);
};

}  // namespace qb::block_fit
