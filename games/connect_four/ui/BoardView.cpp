#include "games/connect_four/ui/BoardView.h"

#include <algorithm>
#include <cmath>

#include "games/connect_four/ui/PieceArt.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::connect_four {

namespace {
constexpr float kPi = 3.14159265f;
}

BoardView::BoardView(const GameController& controller) : Node("Board"), _controller(controller) {
    anchor = {0, 0};
    pivot = {0, 0};
}

void BoardView::OnPieceLanded(int column, int row) {
    _settles.push_back({column, row, 0});
}

float BoardView::SettleOffset(int column, int row) const {
    for (const Settle& s : _settles)
        if (s.column == column && s.row == row) {
            const float t = std::clamp(s.elapsed / kSettleSeconds, 0.0f, 1.0f);
            return kSettleHeight * std::sin(kPi * t) * (1 - t);
        }
    return 0;
}

void BoardView::Update() {
    const float dt = Time::deltaTime();
    _clock += dt;
    for (Settle& s : _settles) s.elapsed += dt;
    std::erase_if(_settles, [](const Settle& s) { return s.elapsed >= kSettleSeconds; });
    _gameOverElapsed = _controller.gameOver() ? _gameOverElapsed + dt : 0;
}

bool BoardView::IsWinningCell(int column, int row) const {
    for (const WinLine& line : _controller.winningLines())
        for (const CellIndex& cell : line.cells)
            if (cell.column == column && cell.row == row) return true;
    return false;
}

bool BoardView::ShowsGuide() const {
    const auto& held = _controller.heldPiece();
    return held && held->visible && !_controller.isLoading() && !_controller.gameOver() &&
           !_controller.isDropping() && !_controller.isCheckingForWinner() && !_controller.IsComputerTurn();
}

void BoardView::Draw(Renderer& r) {
    DrawFrame(r);
    DrawGuide(r);
    DrawPieces(r);
    DrawFront(r);
    DrawWinningLines(r);
    DrawHeldPiece(r);
}

void BoardView::DrawFrame(Renderer& r) const {
    const Rect board = _layout.boardRect();
    const float radius = _layout.cell() * BoardLayout::kFramePadding;  // meets the top strip cleanly
    r.DrawShadow({board.x, board.y + 18, board.w, board.h}, radius, 36, style::kShadow);
    // A darker lip below the board gives it some thickness.
    r.FillRoundedRect({board.x, board.y + _layout.cell() * 0.08f, board.w, board.h}, radius,
                      PieceArt::kBoardEdge);
    r.FillRoundedRect(board, radius, PieceArt::kBoard);
    r.FillRect(_layout.gridRect(), style::Themed(PieceArt::kThrough, PieceArt::kThroughDark));
}

void BoardView::DrawGuide(Renderer& r) const {
    if (!ShowsGuide()) return;
    const auto& held = *_controller.heldPiece();
    const int column = BoardCamera::ColumnForBoardX(held.position.x, _layout.numColumns());
    const Rect grid = _layout.gridRect();
    const float cell = _layout.cell();
    // The column lights up behind the front, so only its open holes glow.
    r.FillRect({grid.x + column * cell, grid.y, cell, grid.h},
               style::Themed(PieceArt::kGuide, PieceArt::kGuideDark));
    const int row = _controller.field().LandingRow(column);
    if (row >= 0)
        PieceArt::DrawPiece(r, _layout.CellCentre(column, row), cell * BoardLayout::kPieceRadius, held.piece,
                            0.3f);
}

void BoardView::DrawPieces(Renderer& r) const {
    const Field& field = _controller.field();
    const auto& falling = _controller.fallingPiece();
    const float cell = _layout.cell();
    const bool fadeOthers = _controller.gameOver() && !_controller.winningLines().empty();
    const float fade = fadeOthers ? 1 - 0.5f * std::min(1.0f, _gameOverElapsed / kFadeOthersSeconds) : 1;
    for (int column = 0; column < field.numColumns(); ++column)
        for (int row = 0; row < field.numRows(); ++row) {
            const Piece piece = field.Get(column, row);
            if (piece == Piece::Empty) continue;
            if (falling && falling->column() == column && falling->row() == row) continue;
            Vec2 c = _layout.CellCentre(column, row);
            c.y -= SettleOffset(column, row) * cell;
            const float alpha = fadeOthers && !IsWinningCell(column, row) ? fade : 1;
            PieceArt::DrawPiece(r, c, cell * BoardLayout::kPieceRadius, piece, alpha);
        }
    if (falling)
        PieceArt::DrawPiece(r, _layout.ToScreen(falling->position()), cell * BoardLayout::kPieceRadius,
                            falling->piece());
}

void BoardView::DrawFront(Renderer& r) const {
    const Rect grid = _layout.gridRect();
    const Rect board = _layout.boardRect();
    const float cell = _layout.cell();
    const Picture* picture = r.GetPicture(PieceArt::kCellPicture);
    // Cells overlap by a hair so no seam of the back shows between them.
    for (int column = 0; column < _layout.numColumns(); ++column)
        for (int row = 0; row < _layout.numRows(); ++row)
            r.DrawPicture(picture,
                          {grid.x + column * cell - 0.5f, grid.y + row * cell - 0.5f, cell + 1, cell + 1},
                          PieceArt::kBoard);
    // The strip above row 0: a falling piece passes behind it.
    r.FillRect({grid.x, board.y, grid.w, grid.y - board.y + 0.5f}, PieceArt::kBoard);
}

void BoardView::DrawWinningLines(Renderer& r) const {
    if (!_controller.gameOver()) return;
    const float cell = _layout.cell();
    const float appear = std::min(1.0f, _gameOverElapsed / kFadeOthersSeconds);
    const float pulse = 0.75f + 0.25f * std::sin(_clock * 7.0f);
    for (const WinLine& line : _controller.winningLines()) {
        if (line.cells.empty()) continue;
        for (const CellIndex& cell_ : line.cells)
            r.StrokeCircle(_layout.CellCentre(cell_.column, cell_.row), cell * 0.44f, cell * 0.08f,
                           Color(1, 1, 1, appear * pulse));
        const Vec2 a = _layout.CellCentre(line.cells.front().column, line.cells.front().row);
        const Vec2 b = _layout.CellCentre(line.cells.back().column, line.cells.back().row);
        r.DrawLine(a, b, cell * 0.2f, Color(0, 0, 0, 0.25f * appear));
        r.DrawLine(a, b, cell * 0.12f, Color(1, 1, 1, 0.9f * appear));
    }
}

void BoardView::DrawHeldPiece(Renderer& r) const {
    const auto& held = _controller.heldPiece();
    // Back at the menu the game is frozen: no piece waits above the board.
    if (!held || !held->visible || _controller.isLoading()) return;
    PieceArt::DrawPiece(r, _layout.ToScreen(held->position), _layout.cell() * BoardLayout::kPieceRadius,
                        held->piece);
}

}  // namespace qb::connect_four
