#pragma once
// The opening position as data, used for the visible board and the mirror board alike.
#include <functional>
#include <memory>
#include <vector>

#include "games/checkers/IPawnProperties.h"
#include "games/checkers/TileGetter.h"

namespace qb::checkers {

struct PawnPlacement {
    PawnColor color = PawnColor::White;
    TileIndex tile;
    bool isKing = false;
};

using PawnFactory = std::function<std::unique_ptr<IPawnProperties>(PawnColor)>;

class PawnsGenerator {
  public:
    // White fills rows 0.. upwards, then Black rows BoardSize-1.. downwards, each on the dark squares.
    static std::vector<PawnPlacement> Placements(int boardSize, int pawnRows);
    // ceil(BoardSize * PawnRows / 2): what each side starts with.
    static int StartingPawnCount(int boardSize, int pawnRows);
    // Creates the pieces on the board in the order given.
    static void Generate(TileGetter& tiles, const std::vector<PawnPlacement>& placements,
                         const PawnFactory& make);
};

}  // namespace qb::checkers
