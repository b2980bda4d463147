/*
 * Plays seeded games without a screen and counts how often the tested seat wins. Each game gets
 * its own GameMaster, stepped at a fixed rate until a winner appears or the time cap is reached.
 */
#include "games/ludo/SeatMatch.h"

#include <vector>

#include "games/ludo/GameMaster.h"

namespace qb::ludo {
namespace {

constexpr float kStep = 1.0f / 30;
constexpr float kMaxSeconds = 4 * 3600;
// Fast tokens: the turn order and the choices are the same, the games take fewer frames.
constexpr TokenMotion kQuickMotion{200.0f, 400.0f, 0.35f};

}  // namespace

SeatMatchResult PlayOneAgainstThree(SeatStrength one, SeatStrength three, int games, std::uint64_t seed) {
    SeatMatchResult result;
    for (int g = 0; g < games; ++g) {
        // Each game's seed follows from the caller's seed and the game number, so one game can be
        // replayed alone.
        const std::uint64_t gameSeed = seed * 1000003ull + static_cast<std::uint64_t>(g);
        // Eight games test every colour twice; a count that is not a multiple of four favours the
        // first colours.
        const TokenType tested = kAllColours[static_cast<std::size_t>(g % kColourCount)];
        std::vector<Seat> seats;
        for (TokenType type : kAllColours)
            seats.push_back({type, TokenPlayer::Computer, type == tested ? one : three});
        GameMaster game(gameSeed);
        game.SetSeats(seats);
        game.opponent().SeedRandomSeats(gameSeed ^ 0x9E3779B97F4A7C15ull);
        // A game that does not start is left out of result.games, which can therefore be lower
        // than the number asked for.
        if (!game.OnPlay(kQuickMotion)) continue;
        ++result.games;
        for (float t = 0; t < kMaxSeconds && !game.turns().gameOver(); t += kStep) {
            game.Update(kStep);
            // Nothing here reads the events, so they are dropped each step to keep the list from
            // growing.
            game.turns().events().clear();
        }
        if (!game.turns().gameOver())
            ++result.unfinished;
        else if (game.turns().winner() == tested)
            ++result.wins;
    }
    return result;
}

}  // namespace qb::ludo
