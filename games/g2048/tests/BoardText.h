#pragma once
// Test boards written as numbers: one vector per row from the top, 0 for an empty cell.
#include <vector>

#include "games/g2048/TileBoard.h"

namespace qb::g2048::test {

inline int StateIndexOf(const TileBoard& board, int number) {
    for (size_t i = 0; i < board.tileStates().size(); ++i) {
        if (board.tileStates()[i].number == number) return static_cast<int>(i);
    }
    return -1;
}

inline void SetUpBoard(TileBoard& board, const std::vector<std::vector<int>>& rows) {
    board.ClearBoard();
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            if (rows[y][x] != 0) board.PlaceTile({x, y}, StateIndexOf(board, rows[y][x]));
        }
    }
    board.TakeEvents();
}

inline std::vector<std::vector<int>> Numbers(const TileBoard& board) {
    std::vector<std::vector<int>> rows;
    for (const TileRow& row : board.grid().rows()) {
        rows.emplace_back();
        for (const TileCell* cell : row.cells)
            rows.back().push_back(cell->occupied() ? cell->tile->number() : 0);
    }
    return rows;
}

}  // namespace qb::g2048::test
