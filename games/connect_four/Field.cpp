#include "games/connect_four/Field.h"

#include <algorithm>

namespace qb::connect_four {

Field::Field(int numColumns, int numRows)
    : _numColumns(std::max(0, numColumns)),
      _numRows(std::max(0, numRows)),
      _cells(static_cast<size_t>(_numColumns) * static_cast<size_t>(_numRows), Piece::Empty) {}

bool Field::Contains(int column, int row) const {
    return column >= 0 && column < _numColumns && row >= 0 && row < _numRows;
}

Piece Field::Get(int column, int row) const {
    if (!Contains(column, row)) return Piece::Empty;
    return _cells[static_cast<size_t>(column * _numRows + row)];
}

void Field::Set(int column, int row, Piece piece) {
    if (!Contains(column, row)) return;
    _cells[static_cast<size_t>(column * _numRows + row)] = piece;
}

void Field::Clear() {
    std::fill(_cells.begin(), _cells.end(), Piece::Empty);
}

int Field::LandingRow(int column) const {
    if (column < 0 || column >= _numColumns) return -1;
    for (int row = _numRows - 1; row >= 0; --row) {
        if (Get(column, row) == Piece::Empty) return row;
    }
    return -1;
}

std::vector<int> Field::GetPossibleMoves() const {
    std::vector<int> moves;
    for (int column = 0; column < _numColumns; ++column) {
        if (!IsColumnFull(column)) moves.push_back(column);
    }
    return moves;
}

bool Field::ContainsEmptyCell() const {
    return std::find(_cells.begin(), _cells.end(), Piece::Empty) != _cells.end();
}

int Field::CountOf(Piece piece) const {
    return static_cast<int>(std::count(_cells.begin(), _cells.end(), piece));
}

}  // namespace qb::connect_four
