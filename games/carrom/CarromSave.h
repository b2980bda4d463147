#pragma once
// A Carrom match between shots ("SaveFiles/carrom_game.json"): who plays (computer or two players) and the
// computer's strength, the coins on the board with their places, each side's lives, coins earned and the red
// it holds, whose shot it is, whether the revive is used and a red waiting for its cover. Never the physics
// in flight: a save asked for while the coins roll keeps the last one, taken when the shot before began.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/carrom/CarromBoard.h"
#include "games/carrom/CarromRules.h"
#include "platform/storage/SaveSlot.h"

namespace qb::carrom {

struct CarromSave {
    static constexpr const char* kFileName = "SaveFiles/carrom_game.json";

    bool vsComputer = true;
    int difficulty = 1;  // the computer's: 0 easy, 1 medium, 2 hard
    std::vector<CoinPlacement> coins;
    RefereeState referee;
    int shots = 1;

    std::string ToJson() const;
    static std::optional<CarromSave> FromJson(std::string_view text, std::string& why);
    static SaveSlot Slot() { return {"Carrom", kFileName}; }
};

}  // namespace qb::carrom
