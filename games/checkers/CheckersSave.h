#pragma once
// A Checkers game in progress ("SaveFiles/checkers_game.json"): the options it was started with (board
// size, rows, computer or two players, strength), every piece with its square and crown, the side to move,
// the clock and the turns played. Written between turns only (never in the middle of a step or a chain, nor
// on the computer's turn, which the searching levels answer at once; the Expert's thinking is saved), and
// read back only when the pieces could stand so on that board.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/checkers/PawnColor.h"
#include "games/checkers/PawnsGenerator.h"
#include "platform/storage/SaveSlot.h"

namespace qb::checkers {

struct GameSetup;

struct CheckersSave {
    static constexpr const char* kFileName = "SaveFiles/checkers_game.json";

    int boardSize = 8;
    int pawnRows = 3;
    bool vsCpu = false;
    int difficulty = 3;
    PawnColor turn = PawnColor::White;
    float seconds = 0;
    int turnsPlayed = 0;
    std::vector<PawnPlacement> pawns;

    // The game to build from it, the clock and the turn count included.
    GameSetup ToSetup() const;
    std::string ToJson() const;
    static std::optional<CheckersSave> FromJson(std::string_view text, std::string& why);

    static SaveSlot Slot() { return {"Checkers", kFileName}; }
    // The saved game, or nothing (none, or refused with a warning).
    static std::optional<CheckersSave> Read();
};

}  // namespace qb::checkers
