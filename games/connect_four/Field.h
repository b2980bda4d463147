#pragma once
// The Connect Four grid, indexed [column, row]. Row 0 is the top row, so a dropped piece lands on the
// highest-numbered empty row of its column.
#include <vector>

#include "games/connect_four/Piece.h"

namespace qb::connect_four {

class Field {
  public:
    Field() = default;
    Field(int numColumns, int numRows);

    int numColumns() const { return _numColumns; }
    int numRows() const { return _numRows; }
    bool Contains(int column, int row) const;

    // Cells outside the grid read as Empty; writes outside it are ignored.
    Piece Get(int column, int row) const;
    void Set(int column, int row, Piece piece);
    void Clear();

    // The row a piece dropped into this column lands on, or -1 when the column is full (or outside).
    int LandingRow(int column) const;
    bool IsColumnFull(int column) const { return LandingRow(column) < 0; }
    std::vector<int> GetPossibleMoves() const;  // open columns, ascending
    bool ContainsEmptyCell() const;
    int CountOf(Piece piece) const;

  private:
    int _numColumns = 0;
    int _numRows = 0;
    std::vector<Piece> _cells;  // column-major: [column * numRows + row]
};

}  // namespace qb::connect_four
