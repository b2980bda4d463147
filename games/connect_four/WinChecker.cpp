/*
 * Finds the runs of one kind of piece that are long enough to win. Begin copies the position and
 * resets a column and row cursor; Step moves that cursor down one column after another and hands a
 * cell of the mover to TestFrom, which appends what it finds to the line list. FindLines and
 * HasLine drive the same cursor to its end in one call, so the paused and the direct form give the
 * same lines.
 */
#include "games/connect_four/WinChecker.h"

namespace qb::connect_four {
namespace {
// Right, upward (towards row 0), up-left and up-right; the last two only with diagonals on.
constexpr CellIndex kDirections[] = {{1, 0}, {0, -1}, {-1, -1}, {1, -1}};
}  // namespace

void WinChecker::Begin(const Field& field, Piece mover, int numPiecesToWin, bool allowDiagonally) {
    _field = field;
    _mover = mover;
    _numPiecesToWin = numPiecesToWin;
    _allowDiagonally = allowDiagonally;
    _column = 0;
    _row = 0;
    _running = true;
    _finished = false;
    _lines.clear();
}

bool WinChecker::Step() {
    if (!_running) return _finished;
    while (_column < _field.numColumns()) {
        if (_row < _field.numRows()) {
            // The cursor moves on before the pause below, so the next Step resumes under this
            // piece instead of testing it twice.
            const int row = _row++;
            if (_field.Get(_column, row) == _mover) {
                TestFrom(_field, _mover, _numPiecesToWin, _allowDiagonally, _column, row, _lines);
                return false;  // one frame per examined piece
            }
            continue;
        }
        ++_column;
        _row = 0;
        return false;  // and one per column
    }
    _running = false;
    _finished = true;
    return true;
}

void WinChecker::RunToEnd() {
    // Needs Begin first: on a fresh checker Step returns false without scanning, and this loop
    // would not end.
    while (!Step()) {
    }
}

void WinChecker::TestFrom(const Field& field, Piece mover, int numPiecesToWin, bool allowDiagonally,
                          int column, int row, std::vector<WinLine>& lines) {
    const int directionCount = allowDiagonally ? 4 : 2;
    for (int d = 0; d < directionCount; ++d) {
        WinLine line;
        line.cells.push_back({column, row});
        // Collection stops at numPiecesToWin cells, so with four to win a row of five gives two
        // overlapping lines, one from its first cell and one from its second.
        for (int step = 1; step < numPiecesToWin; ++step) {
            const CellIndex cell{column + kDirections[d].column * step, row + kDirections[d].row * step};
            if (!field.Contains(cell.column, cell.row) || field.Get(cell.column, cell.row) != mover) break;
            line.cells.push_back(cell);
        }
        if (static_cast<int>(line.cells.size()) >= numPiecesToWin) lines.push_back(std::move(line));
    }
}

std::vector<WinLine> WinChecker::FindLines(const Field& field, Piece mover, int numPiecesToWin,
                                           bool allowDiagonally) {
    WinChecker checker;
    checker.Begin(field, mover, numPiecesToWin, allowDiagonally);
    checker.RunToEnd();
    return checker._lines;
}

bool WinChecker::HasLine(const Field& field, Piece mover, int numPiecesToWin, bool allowDiagonally) {
    return !FindLines(field, mover, numPiecesToWin, allowDiagonally).empty();
}

}  // namespace qb::connect_four
