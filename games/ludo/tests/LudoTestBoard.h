#pragma once
// A game on the classic board with tokens placed by hand, for rule and computer tests.
#include <initializer_list>

#include "games/ludo/GameMaster.h"

namespace qb::ludo::testing {

inline constexpr float kStep = 1.0f / 60;

struct Placement {
    TokenType type;
    int spot;
    int index;  // path index; -1 leaves it in the base
};

// Seats in the given order, every token in its base, then the placements applied.
inline void StartGame(GameMaster& game, std::initializer_list<Seat> seats,
                      std::initializer_list<Placement> placed = {}) {
    game.SetSeats(seats);
    game.OnPlay();
    for (const Placement& p : placed)
        if (p.index >= 0) game.tokens().Tokens(p.type)[static_cast<std::size_t>(p.spot)]->PlaceAt(p.index);
}

inline Token& TokenOf(GameMaster& game, TokenType type, int spot) {
    return *game.tokens().Tokens(type)[static_cast<std::size_t>(spot)];
}

// Red's path index of the square at Blue's path index i; -1 where Red's path does not pass.
inline int RedAt(GameMaster& game, int blueIndex) {
    const auto& blue = game.board().Path(TokenType::Blue);
    const auto& red = game.board().Path(TokenType::Red);
    for (std::size_t i = 0; i < red.size(); ++i)
        if (red[i] == blue[static_cast<std::size_t>(blueIndex)]) return static_cast<int>(i);
    return -1;
}

// Runs the clock until the condition holds or the time is up; answers whether it held.
template <class Condition>
bool RunUntil(GameMaster& game, Condition done, float seconds = 60) {
    for (float t = 0; t < seconds; t += kStep) {
        if (done()) return true;
        game.Update(kStep);
    }
    return done();
}

}  // namespace qb::ludo::testing
