#pragma once
// A Connect Four game in progress ("SaveFiles/connect_four_game.json"): the grid, who plays (the computer
// and its strength, or two players) and whose turn it is. Read back only when it is a position the rules can
// reach on this board: pieces resting on each other, alternating counts that agree with the turn, no four in
// a row yet and room left.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/connect_four/ConnectFourSettings.h"
#include "games/connect_four/Piece.h"

namespace qb::connect_four {

struct ConnectFourSave {
    static constexpr const char* kFileName = "SaveFiles/connect_four_game.json";

    int columns = 7;
    int rows = 6;
    std::vector<int> cells;  // column-major like Field, row 0 at the top: 0 empty, 1 Blue, 2 Red
    PlayType typePlay = PlayType::Dual;
    AIType aiType = AIType::easy;
    bool isPlayersTurn = true;  // Blue (the player, or player 1) moves next

    int Moves() const;
    std::string ToJson() const;
    static std::optional<ConnectFourSave> FromJson(std::string_view text, const ConnectFourSettings& settings,
                                                   std::string& why);
};

}  // namespace qb::connect_four
