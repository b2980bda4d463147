#include "games/sudoku/ui/CellView.h"

#include <algorithm>

#include "games/sudoku/GameManager.h"
#include "games/sudoku/ui/SudokuColors.h"
#include "platform/render/Renderer.h"

namespace qb::sudoku {

namespace {

class IncorrectMark : public Node {
  public:
    IncorrectMark() : Node("Incorrect") {}
    const char* TypeName() const override { return "Mark"; }
    void Draw(Renderer& r) override {
        r.FillRoundedRect(LocalRect(), size.y / 2, colors::Now().incorrectText * tint);
    }
};

class HintMark : public Node {
  public:
    HintMark() : Node("Hint") {}
    const char* TypeName() const override { return "Mark"; }
    void Draw(Renderer& r) override {
        const float radius = std::min(size.x, size.y) / 2;
        r.FillCircle({0, 0}, radius, colors::Now().hintText * tint);
    }
};

}  // namespace

CellView::CellView(GameManager& game, const bool& concealed, int row, int col)
    : Node("Cell_" + std::to_string(row) + "_" + std::to_string(col)),
      _game(game),
      _concealed(concealed),
      _row(row),
      _col(col) {
    interactive = true;
    onPointerDown = [this](const PointerEvent&) { _game.Board().SelectCell(_row, _col); };
    _incorrectMark = Add<IncorrectMark>();
    _hintMark = Add<HintMark>();
}

bool CellView::Hidden() const {
    return _concealed || !_game.Board().activePuzzleData();
}

std::string CellView::Text() const {
    const PuzzleData* puzzle = _game.Board().activePuzzleData();
    if (Hidden() || !puzzle->InRange(_row, _col)) return {};
    const int number = puzzle->GetNumber(_row, _col);
    if (number > 0) return std::to_string(number);
    std::vector<int> notes = puzzle->GetNotes(_row, _col);
    if (notes.empty()) return {};
    std::sort(notes.begin(), notes.end());
    std::string text = "notes";
    for (int note : notes) text += " " + std::to_string(note);
    return text;
}

void CellView::Update() {
    const CellViewState state = Hidden() ? CellViewState::Blank : _game.Board().GetCellViewState(_row, _col);
    const float unit = size.x;
    _incorrectMark->SetActive(state == CellViewState::Incorrect);
    _incorrectMark->size = {unit * 0.42f, unit * 0.07f};
    _incorrectMark->position = {0, unit * 0.34f};
    _hintMark->SetActive(state == CellViewState::Hint);
    _hintMark->size = {unit * 0.16f, unit * 0.16f};
    _hintMark->position = {unit * 0.33f, -unit * 0.33f};
}

void CellView::Draw(Renderer& r) {
    const Rect rect = LocalRect();
    if (Hidden()) return;
    const PuzzleBoard& board = _game.Board();
    const PuzzleData& puzzle = *board.activePuzzleData();
    const CellViewState state = board.GetCellViewState(_row, _col);
    const CellHighlight highlight = board.GetHighlight(_row, _col);

    Color fill = colors::Now().board;
    if (highlight.related) fill = colors::Now().related;
    if (highlight.sameNumber) fill = colors::Now().sameNumber;
    if (highlight.hint) fill = colors::Now().hintArea;
    if (highlight.hintTarget || highlight.hintStep) fill = colors::Now().hintTarget;
    if (state == CellViewState::Incorrect) fill = colors::Now().incorrectFill;
    if (highlight.selected) fill = colors::Now().selected;
    if (!(fill == colors::Now().board)) r.FillRect(rect, fill);
    const float inset = size.x * 0.04f;
    const Rect frame{rect.x + inset, rect.y + inset, rect.w - 2 * inset, rect.h - 2 * inset};
    if (highlight.selected)
        r.StrokeRoundedRect(frame, size.x * 0.08f, size.x * 0.045f, colors::Now().selectedFrame);
    else if (highlight.hintTarget)
        r.StrokeRoundedRect(frame, size.x * 0.08f, size.x * 0.045f, colors::Now().hintFrame);

    const int number = puzzle.GetNumber(_row, _col);
    if (number <= 0) {
        DrawNotes(r, rect);
        return;
    }
    TextStyle text;
    text.size = size.y * 0.62f;
    text.bold = state == CellViewState::Clue;
    Color color = colors::Now().placedText;
    if (state == CellViewState::Clue) color = colors::Now().givenText;
    if (state == CellViewState::Hint) color = colors::Now().hintText;
    if (state == CellViewState::Incorrect) color = colors::Now().incorrectText;
    r.DrawText(std::to_string(number), text, rect, color);
}

void CellView::DrawNotes(Renderer& r, const Rect& rect) const {
    const PuzzleData& puzzle = *_game.Board().activePuzzleData();
    const std::vector<int>& notes = puzzle.GetNotes(_row, _col);
    if (notes.empty()) return;
    // Each note keeps its own place in a boxRows x boxCols grid, so a digit is always found where it was.
    const int rows = puzzle.boxRows, cols = puzzle.boxCols;
    const float pad = rect.w * 0.06f;
    const float w = (rect.w - 2 * pad) / cols, h = (rect.h - 2 * pad) / rows;
    TextStyle text;
    text.size = std::min(w, h) * 0.78f;
    text.bold = true;
    for (int note : notes) {
        const int i = note - 1;
        const Rect box{rect.x + pad + (i % cols) * w, rect.y + pad + (i / cols) * h, w, h};
        r.DrawText(std::to_string(note), text, box, colors::Now().noteText);
    }
}

}  // namespace qb::sudoku
