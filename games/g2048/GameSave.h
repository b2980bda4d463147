#pragma once
// A 2048 game in progress ("SaveFiles/g2048_game.json"): the board's size, each cell's number (0 empty),
// the score, the swipes made and the best score when the game began (so its end still tells a new best).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/g2048/TileState.h"

namespace qb::g2048 {

struct GameSave {
    static constexpr const char* kFileName = "SaveFiles/g2048_game.json";

    int width = 4;
    int height = 4;
    std::vector<int> cells;  // row order from the top, 0 for an empty cell
    int score = 0;
    int moves = 0;
    int bestAtStart = 0;

    std::string ToJson() const;
    // Checked against the board it would go on: its size and its tile numbers.
    static std::optional<GameSave> FromJson(std::string_view text, int width, int height,
                                            const std::vector<TileState>& states, std::string& why);
};

}  // namespace qb::g2048
