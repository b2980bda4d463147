#pragma once
// One cell of the board, named "Cell_<row>_<col>": its fill from the selection highlights, its digit
// coloured by state (given, placed, hint, incorrect) or its notes as small digits. Pressing it selects
// the cell. Its text is what a player reads there: the digit, "notes 1 5", or nothing.
#include <string>

#include "platform/scene/Node.h"

namespace qb::sudoku {

class GameManager;
class PuzzleBoard;

class CellView : public Node {
  public:
    // `concealed` belongs to the board: while it is set (the game is paused) no digit shows.
    CellView(GameManager& game, const bool& concealed, int row, int col);
    const char* TypeName() const override { return "SudokuCell"; }
    std::string Text() const override;

    int row() const { return _row; }
    int col() const { return _col; }

    void Update() override;
    void Draw(Renderer& r) override;

  private:
    bool Hidden() const;
    void DrawNotes(Renderer& r, const Rect& rect) const;

    GameManager& _game;
    const bool& _concealed;
    int _row, _col;
    Node* _incorrectMark = nullptr;  // red bar under a wrong digit, so the state is not colour alone
    Node* _hintMark = nullptr;       // dot in the corner of a revealed cell
};

}  // namespace qb::sudoku
