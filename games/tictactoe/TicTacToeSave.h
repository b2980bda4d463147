#pragma once
// A Tic-tac-toe game in progress ("SaveFiles/tictactoe_game.json"): the board size, two players or the
// computer with its strength and symbol, the campaign level (0 outside the campaign) and the marks in the
// order they were made. Read back only when the marks replay on that board (a campaign level's pre-placed
// cells included) as alternating moves with no line and no full board yet.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/tictactoe/BoardCell.h"
#include "games/tictactoe/CampaignCatalogue.h"
#include "games/tictactoe/TicTacToeTypes.h"

namespace qb::tictactoe {

struct SavedMark {
    BoardCell cell;
    TurnPlay symbol = TurnPlay::O;
};

struct TicTacToeSave {
    static constexpr const char* kFileName = "SaveFiles/tictactoe_game.json";

    TypeBoard board = TypeBoard::Line_3;
    TypePlay play = TypePlay::AI;
    int difficulty = 0;  // 0 easy .. 3 Expert, against the computer outside the campaign
    int campaignLevel = 0;
    TurnPlay computerSymbol = TurnPlay::X;  // against the computer
    std::vector<SavedMark> moves;

    std::string ToJson() const;
    // The catalogue gives a campaign level's board and pre-placed cells.
    static std::optional<TicTacToeSave> FromJson(std::string_view text, const CampaignCatalogue& catalogue,
                                                 std::string& why);
};

}  // namespace qb::tictactoe
