#pragma once
// One campaign level as read from its level file.
#include <algorithm>
#include <string>
#include <vector>

#include "games/tictactoe/TicTacToeTypes.h"

namespace qb::tictactoe {

// A cell of a level file: x is the column, y the row (0 at the bottom).
struct PointInBoardTicTacToe {
    int x = 0;
    int y = 0;
    bool operator==(const PointInBoardTicTacToe& other) const = default;
};

// Level type shown by the button's icon.
enum class LevelTypeIcon { Normal, Timed, Lock, Game };

struct ConfigTicTacToeCampaign {
    int numberLevel = 0;
    std::string typeBoardName = "Line_3";  // as written in the file
    TypeBoard typeBoard = TypeBoard::Line_3;
    int typePlay = 1;                              // 2 timed, 3 lock, 5 game, anything else normal
    int typeAi = 0;                                // 0 easy, 1 medium, any other value hard
    std::vector<PointInBoardTicTacToe> lockPoint;  // read but not used
    std::vector<PointInBoardTicTacToe> xpoint;     // pre-filled with the computer's X
    std::vector<PointInBoardTicTacToe> ypoint;     // pre-filled with the human's O

    // The shared difficulty other games read: typeAi - 1, clamped to 0..2.
    int Difficulty() const { return std::clamp(typeAi - 1, 0, 2); }

    LevelTypeIcon Icon() const {
        switch (typePlay) {
            case 5:
                return LevelTypeIcon::Game;
            case 3:
                return LevelTypeIcon::Lock;
            case 2:
                return LevelTypeIcon::Timed;
            default:
                return LevelTypeIcon::Normal;
        }
    }
};

}  // namespace qb::tictactoe
