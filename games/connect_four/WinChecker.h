#pragma once
// The line test after a drop. The screen spreads it over frames: one Step() per examined piece of the mover
// and one per column, plus a last Step() that finishes, so a long scan never stalls a frame. Every line is
// found from its left end, its bottom end or its lower diagonal end, and the scan does not stop at the first
// success, so all winning lines of the mover are collected for highlighting.
#include <vector>

#include "games/connect_four/Field.h"
#include "games/connect_four/Piece.h"

namespace qb::connect_four {

struct CellIndex {
    int column = 0;
    int row = 0;
    friend bool operator==(const CellIndex&, const CellIndex&) = default;
};

struct WinLine {
    std::vector<CellIndex> cells;  // from the end the line was found at
};

class WinChecker {
  public:
    // Copies the field, so the caller may change its own one while the check runs.
    void Begin(const Field& field, Piece mover, int numPiecesToWin, bool allowDiagonally);
    // Runs to the next pause; true once the scan has finished (further calls do nothing).
    bool Step();
    void RunToEnd();

    bool running() const { return _running; }
    bool finished() const { return _finished; }
    bool found() const { return !_lines.empty(); }
    const std::vector<WinLine>& lines() const { return _lines; }
    Piece mover() const { return _mover; }

    // The direct form of the same test.
    static std::vector<WinLine> FindLines(const Field& field, Piece mover, int numPiecesToWin,
                                          bool allowDiagonally);
    static bool HasLine(const Field& field, Piece mover, int numPiecesToWin, bool allowDiagonally);

  private:
    static void TestFrom(const Field& field, Piece mover, int numPiecesToWin, bool allowDiagonally,
                         int column, int row, std::vector<WinLine>& lines);

    Field _field;
    Piece _mover = Piece::Empty;
    int _numPiecesToWin = 0;
    bool _allowDiagonally = true;
    int _column = 0;
    int _row = 0;
    bool _running = false;
    bool _finished = false;
    std::vector<WinLine> _lines;
};

}  // namespace qb::connect_four
