#pragma once
// The press-drag-release of the letter grid as cells: the end follows the finger but always lies on one
// of the eight straight lines through the start cell, and never leaves the grid.
#include <optional>
#include <utility>
#include <vector>

#include "games/word_search/Board.h"

namespace qb::word_search {

class GridSelection {
  public:
    // Where the end lands for a finger over `target`, snapped to the nearest straight or diagonal line.
    static Position SnapEnd(Position start, Position target, int rows, int columns);

    void Begin(Position cell);
    // The finger over a cell, or over no cell (the last end is kept).
    void Move(std::optional<Position> cell, int rows, int columns);
    // The selection that was made, and the grid forgets it.
    std::optional<std::pair<Position, Position>> End();
    void Cancel() { _selecting = false; }

    bool selecting() const { return _selecting; }
    Position start() const { return _start; }
    Position end() const { return _end; }
    // Every cell from start to end.
    std::vector<Position> Cells() const;

  private:
    bool _selecting = false;
    Position _start, _end;
};

}  // namespace qb::word_search
