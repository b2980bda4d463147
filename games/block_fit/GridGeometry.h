#pragma once
// The shape of a board's cells for the three grid kinds, in board units, and how a shape's cells map
// onto the board when its anchor moves. Square cells are 1 x 1; triangles are 1 wide with every other one
// pointing down (odd x + y); hexagons are 1 across the flats, odd rows (vertical orientation) or odd
// columns (horizontal) sitting half a cell further along.
#include <optional>
#include <vector>

#include "games/block_fit/LevelData.h"
#include "platform/core/Geometry.h"

namespace qb::block_fit {

class GridGeometry {
  public:
    GridGeometry() = default;
    GridGeometry(LevelType type, HexagonOrientation orientation, int xCells, int yCells);
    explicit GridGeometry(const LevelData& level);

    LevelType type() const { return _type; }
    HexagonOrientation orientation() const { return _orientation; }
    int xCells() const { return _xCells; }
    int yCells() const { return _yCells; }

    // The whole board's size in board units; cell centres and corners lie inside (0,0)-Extent().
    Vec2 Extent() const;
    Vec2 Center(CellPos cell) const;
    std::vector<Vec2> Corners(CellPos cell) const;
    bool InBounds(CellPos cell) const;
    // Triangle cells with odd x + y point down; on other boards no cell is flipped.
    bool IsFlipped(CellPos cell) const;
    // The cells that share an edge with `cell` and lie on the board.
    std::vector<CellPos> Neighbours(CellPos cell) const;

    // Where each cell of `cells` lands when the cell `anchorPos` moves to `gridCellPos`, keeping the
    // shape's form on hexagon rows or columns of the other parity; none when any lands off the board.
    std::optional<std::vector<CellPos>> MapCells(const std::vector<CellPos>& cells, CellPos anchorPos,
                                                 CellPos gridCellPos) const;

    // The board cell whose centre is nearest `point` (the first of equals); on triangle boards only
    // cells flipped like `flippedLike` count. None when the point lies outside the board's rectangle.
    std::optional<CellPos> ClosestCell(Vec2 point, std::optional<bool> flippedLike = std::nullopt) const;

  private:
    LevelType _type = LevelType::Square;
    HexagonOrientation _orientation = HexagonOrientation::Vertical;
    int _xCells = 0, _yCells = 0;
};

}  // namespace qb::block_fit
