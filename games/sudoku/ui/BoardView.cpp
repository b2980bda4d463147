#include "games/sudoku/ui/BoardView.h"

#include "games/sudoku/GameManager.h"
#include "games/sudoku/ui/CellView.h"
#include "games/sudoku/ui/SudokuColors.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

BoardView::BoardView(GameManager& game) : Node("Board"), _game(game) {
    for (int row = 0; row < kMaxSize; ++row)
        for (int col = 0; col < kMaxSize; ++col) {
            auto* cell = Add<CellView>(game, concealed, row, col);
            cell->anchor = {0, 0};
            cell->SetActive(false);
            _cells.push_back(cell);
        }
}

CellView* BoardView::Cell(int row, int col) const {
    if (row < 0 || col < 0 || row >= kMaxSize || col >= kMaxSize) return nullptr;
    return _cells[row * kMaxSize + col];
}

int BoardView::BoardSize() const {
    const PuzzleData* puzzle = _game.Board().activePuzzleData();
    return puzzle ? std::min(puzzle->boardSize, kMaxSize) : kMaxSize;
}

void BoardView::Layout() {
    const int n = BoardSize();
    const float cell = size.x / static_cast<float>(n);
    for (CellView* view : _cells) {
        const bool used = view->row() < n && view->col() < n;
        view->SetActive(used);
        if (!used) continue;
        view->size = {cell, cell};
        view->position = {(view->col() + 0.5f) * cell, (view->row() + 0.5f) * cell};
    }
}

void BoardView::Draw(Renderer& r) {
    const Rect rect = LocalRect();
    r.DrawShadow(rect, style::kRadiusSmall, style::kShadowBlur, style::kShadow);
    r.FillRect(rect, colors::Now().board);
}

void BoardView::DrawOver(Renderer& r) {
    const Rect rect = LocalRect();
    const PuzzleData* puzzle = _game.Board().activePuzzleData();
    const int n = BoardSize();
    const int boxRows = puzzle ? puzzle->boxRows : 3;
    const int boxCols = puzzle ? puzzle->boxCols : 3;
    const float cell = rect.w / static_cast<float>(n);
    const float thin = std::max(2.0f, rect.w * 0.0025f);
    const float thick = std::max(5.0f, rect.w * 0.007f);
    for (int i = 1; i < n; ++i) {
        const float at = i * cell;
        const bool boxRow = i % boxRows == 0, boxCol = i % boxCols == 0;
        const float wRow = boxRow ? thick : thin, wCol = boxCol ? thick : thin;
        r.FillRect({rect.x, rect.y + at - wRow / 2, rect.w, wRow},
                   boxRow ? colors::Now().boxLine : colors::Now().thinLine);
        r.FillRect({rect.x + at - wCol / 2, rect.y, wCol, rect.h},
                   boxCol ? colors::Now().boxLine : colors::Now().thinLine);
    }
    // Box lines again on top, so a thin line never cuts through a strong one.
    for (int i = boxRows; i < n; i += boxRows)
        r.FillRect({rect.x, rect.y + i * cell - thick / 2, rect.w, thick}, colors::Now().boxLine);
    for (int i = boxCols; i < n; i += boxCols)
        r.FillRect({rect.x + i * cell - thick / 2, rect.y, thick, rect.h}, colors::Now().boxLine);
    r.StrokeRoundedRect(rect, 2, thick, colors::Now().boxLine);
}

}  // namespace qb::sudoku
