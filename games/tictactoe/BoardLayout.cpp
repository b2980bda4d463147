#include "games/tictactoe/BoardLayout.h"

namespace qb::tictactoe {
namespace {
float LineWidthFor(int cells) {
    switch (cells) {
        case 6:
            return 16;
        case 9:
            return 13;
        case 11:
            return 10;
        default:
            return 19;
    }
}

float HintScaleFor(TypeBoard type) {
    switch (type) {
        case TypeBoard::Line_4:
            return 1.0f;
        case TypeBoard::Line_5:
            return 0.75f;
        case TypeBoard::Line_6:
            return 0.5f;
        default:
            return 2.0f;
    }
}
}  // namespace

BoardLayout BoardLayout::For(TypeBoard type, float boardSize) {
    BoardLayout layout;
    const int number = WinLength(type);
    layout.type = type;
    layout.cellsPerSide = BoardSide(type);
    layout.boardSize = boardSize;
    layout.sizeCell = boardSize / static_cast<float>(layout.cellsPerSide);
    layout.markSide = layout.sizeCell - kNumberSizeMinus;
    layout.hintScale = HintScaleFor(type);
    layout.dividerWidth = static_cast<float>(number * 50);
    layout.winCircles = number;
    layout.particleMin = 15 / number;
    layout.particleMax = 30 / number;
    layout.grid.lineWidth = LineWidthFor(layout.cellsPerSide);
    layout.grid.rowLines = layout.cellsPerSide - 1;
    layout.grid.columnLines = layout.cellsPerSide - 1;
    layout.grid.spacing = layout.sizeCell - layout.grid.lineWidth;
    return layout;
}

Vec2 BoardLayout::CellCentre(const BoardCell& cell) const {
    return {-boardSize / 2 + sizeCell * (static_cast<float>(cell.x) + 0.5f),
            -boardSize / 2 + sizeCell * (static_cast<float>(cell.y) + 0.5f)};
}

Vec2 BoardLayout::BoardPosition(const PointerMapping& m, float pointerX, float pointerY) {
    return {m.layoutWidth * pointerX / m.screenWidth - m.layoutWidth / 2 + m.distanceMiddle.x,
            m.layoutHeight * pointerY / m.screenHeight - m.layoutHeight / 2 + m.distanceMiddle.y};
}

std::optional<BoardCell> BoardLayout::PointerToCell(const PointerMapping& mapping, float pointerX,
                                                    float pointerY) const {
    if (mapping.screenWidth <= 0 || mapping.screenHeight <= 0 || sizeCell <= 0) return std::nullopt;
    Vec2 p = BoardPosition(mapping, pointerX, pointerY);
    float fx = p.x + boardSize / 2;
    float fy = p.y + boardSize / 2;
    // Truncation would fold a pointer just off the left or bottom edge into cell 0.
    if (fx < 0 || fy < 0 || fx >= boardSize || fy >= boardSize) return std::nullopt;
    BoardCell cell(static_cast<int>(fx / sizeCell), static_cast<int>(fy / sizeCell));
    if (cell.x >= cellsPerSide || cell.y >= cellsPerSide) return std::nullopt;
    return cell;
}

}  // namespace qb::tictactoe
