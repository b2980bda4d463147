#pragma once
// Seeded whole games of four computer seats, to measure the seats' strengths: one seat of one strength
// against three of another, the one seat taking each colour (and so each place in the turn order) in turn.
#include <cstdint>

#include "games/ludo/TokenTypes.h"

namespace qb::ludo {

struct SeatMatchResult {
    int games = 0;
    int wins = 0;        // by the one seat
    int unfinished = 0;  // no winner within the game-time cap (counted as not won)
};

SeatMatchResult PlayOneAgainstThree(SeatStrength one, SeatStrength three, int games, std::uint64_t seed);

}  // namespace qb::ludo
