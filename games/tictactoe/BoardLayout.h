#pragma once
// Board geometry in layout units for one board type: cell size, drawn mark side, grid lines, the values
// the play panel sets per board type, and the pure pointer-to-cell mapping.
#include <optional>

#include "games/tictactoe/BoardCell.h"
#include "games/tictactoe/TicTacToeTypes.h"

namespace qb::tictactoe {

struct Vec2 {
    float x = 0;
    float y = 0;
};

// How a pointer position maps onto the play screen's root layout.
struct PointerMapping {
    float screenWidth = 1080;
    float screenHeight = 1920;
    float layoutWidth = 1080;   // W: root layout size, known 0.25 s after the screen opens
    float layoutHeight = 1920;  // H
    Vec2 distanceMiddle{0, 65};
};

struct GridLines {
    float lineWidth = 19;
    int rowLines = 2;  // n - 1 of each; extra line objects are hidden
    int columnLines = 2;
    float length = 900;
    float spacing = 0;  // between neighbouring lines
};

struct BoardLayout {
    static constexpr float kDefaultBoardSize = 900.0f;
    static constexpr float kNumberSizeMinus = 20.0f;

    static BoardLayout For(TypeBoard type, float boardSize = kDefaultBoardSize);

    TypeBoard type = TypeBoard::Line_3;
    int cellsPerSide = 3;
    float boardSize = kDefaultBoardSize;
    float sizeCell = 300;
    float markSide = 280;  // cell size - 20
    float hintScale = 2;
    float dividerWidth = 150;  // board type x 50
    int winCircles = 3;        // one circle per mark of the win length
    int particleMin = 5;       // winning-line particle size range: 15 / type, 30 / type
    int particleMax = 10;
    GridLines grid;

    // Centre of a cell relative to the board's centre.
    Vec2 CellCentre(const BoardCell& cell) const;
    // Board position of a pointer given with y measured up from the bottom of the screen.
    static Vec2 BoardPosition(const PointerMapping& mapping, float pointerX, float pointerY);
    // The cell under a pointer, or nothing when the pointer is not over the board.
    std::optional<BoardCell> PointerToCell(const PointerMapping& mapping, float pointerX,
                                           float pointerY) const;
};

}  // namespace qb::tictactoe
