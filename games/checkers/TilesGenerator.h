#pragma once
// The squares of the board as data: size from "BoardSize", colour, name and place of each square.
#include <string>

#include "games/checkers/ITilesGenerator.h"
#include "games/checkers/TileIndex.h"

namespace qb::checkers {

class TilesGenerator : public ITilesGenerator {
  public:
    TilesGenerator();  // reads "BoardSize" (default 8, clamped)
    explicit TilesGenerator(int boardSize) : _boardSize(boardSize) {}

    int BoardSize() const override { return _boardSize; }

    // Pieces stand only on dark squares, those with an even column + row.
    static bool IsDarkSquare(TileIndex index) { return (index.Column + index.Row) % 2 == 0; }
    static std::string ColumnName(int column) { return "TileColumn" + std::to_string(column); }
    static std::string TileName(int row) { return "Tile" + std::to_string(row); }

  private:
    int _boardSize;
};

}  // namespace qb::checkers
