#pragma once
// A Ludo game in progress ("SaveFiles/ludo_game.json"): the seats (colour, person or computer, strength),
// each token's place on its colour's path (-1 in the base), whose turn it is, the turns so far, the sixes
// rolled in a row and the die: 0 when the turn's roll is still to come, else the number a person has rolled
// and must now choose a token for. Written only while nothing moves (no roll spinning, no token on its way).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/ludo/TokenManager.h"
#include "platform/storage/SaveSlot.h"

namespace qb::ludo {

struct LudoSave {
    static constexpr const char* kFileName = "SaveFiles/ludo_game.json";
    static constexpr int kTokensPerSeat = 4;

    std::vector<Seat> seats;
    std::vector<std::vector<int>> tokens;  // per seat, by base spot: -1 locked, else the path index
    int current = 0;                       // the seat whose turn it is
    int turns = 1;
    int sixes = 0;
    int die = 0;

    std::string ToJson() const;
    // pathLength: the squares of a colour's path on the board the game is played on.
    static std::optional<LudoSave> FromJson(std::string_view text, int pathLength, std::string& why);
    static SaveSlot Slot() { return {"Ludo", kFileName}; }
};

}  // namespace qb::ludo
