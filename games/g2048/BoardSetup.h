#pragma once
// The scene's data for the board: its size and the ordered tile states. Classic() is the shipped 4 x 4
// board with the states 2 .. 131072.
#include <vector>

#include "games/g2048/TileState.h"

namespace qb::g2048 {

struct BoardSetup {
    int width = 4;
    int height = 4;
    std::vector<TileState> tileStates;

    static BoardSetup Classic();
    static std::vector<TileState> ClassicTileStates();
};

}  // namespace qb::g2048
