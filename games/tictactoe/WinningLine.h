#pragma once
// The winning line as the screen animates it: the image from the outer edge of the first cell to the
// outer edge of the last, its rotation and width, the fill duration, the pulse of each mark, the colour.
#include <string>
#include <vector>

#include "games/tictactoe/BoardCell.h"
#include "games/tictactoe/BoardLayout.h"
#include "games/tictactoe/TicTacToeTypes.h"

namespace qb::tictactoe {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color& other) const = default;
};

inline constexpr Color kColorO{1, 0, 0, 1};
inline constexpr Color kColorX{0, 0, 1, 1};

struct WinningLine {
    static constexpr float kPulseScale = 1.2f;

    std::string text;              // "You Win", "You Lose", "Player 1 Wins", "Player 2 Wins"
    std::vector<BoardCell> cells;  // sorted by x then y
    TurnPlay mover = TurnPlay::O;
    Color color;  // particle colour: the mover's
    Vec2 start;   // board coordinates
    Vec2 end;
    float rotation = 0;  // degrees: horizontal -90, vertical 0, falling 225, rising -45
    float width = 0;     // 180 / number of cells
    float length = 0;
    float duration = 0;       // timeAnimation x (board type + 2): fill and particle travel
    float pulseInterval = 0;  // one mark pulses every duration / number of cells
    float pulseTime = 0;      // each pulse lasts timeAnimation

    bool IsLoss() const { return text == "You Lose"; }

    static WinningLine Build(const std::string& text, std::vector<BoardCell> cells, TurnPlay mover,
                             const BoardLayout& layout, float timeAnimation);
};

}  // namespace qb::tictactoe
