#pragma once
// The board, named "Board": a square of size x size cells with thin lines between cells and strong lines
// around the boxes. Cells are made once for the largest board and the ones a smaller board needs are
// shown, so switching between 9 x 9 and 6 x 6 puzzles keeps every cell's name and node.
#include <vector>

#include "platform/scene/Node.h"

namespace qb::sudoku {

class CellView;
class GameManager;

class BoardView : public Node {
  public:
    static constexpr int kMaxSize = 9;

    explicit BoardView(GameManager& game);
    const char* TypeName() const override { return "SudokuBoard"; }

    // While set the cells show no digits (the game is paused).
    bool concealed = false;

    CellView* Cell(int row, int col) const;
    void Layout() override;
    void Draw(Renderer& r) override;
    void DrawOver(Renderer& r) override;

  private:
    int BoardSize() const;

    GameManager& _game;
    std::vector<CellView*> _cells;  // kMaxSize x kMaxSize, row-major
};

}  // namespace qb::sudoku
