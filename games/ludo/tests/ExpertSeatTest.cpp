// The Expert seat on hand-made positions, and its strength in seeded games.
#include <gtest/gtest.h>

#include "games/ludo/ExpertSeat.h"
#include "games/ludo/SeatMatch.h"
#include "games/ludo/tests/LudoTestBoard.h"

namespace qb::ludo {
namespace {

using namespace testing;
constexpr Seat kBlueExpert{TokenType::Blue, TokenPlayer::Computer, SeatStrength::Expert};
constexpr Seat kRed{TokenType::Red, TokenPlayer::Computer};

// Blue's squares 0 and 8 are safe, and so are Red's start (13) and star (21) on Blue's path.
TEST(LudoExpertSeat, TakesCapturesMovesOutOfReachKeepsSafeTokensBackAndFinishes) {
    struct Case {
        const char* what;
        int blue0, blue1, red0, red1;  // Blue's path indices (Red's tokens converted), -1 in the base
        int dice;
        int chosenSpot;
    };
    for (const Case& c : {
             // 10 -> 14 takes Red; 30 -> 34 would only reach a safe square.
             Case{"capture", 30, 10, 14, -1, 4, 1},
             // Red two behind 19: stepping onto Red's star at 21 is safe, the far token can wait.
             Case{"escape", 40, 19, 17, -1, 2, 1},
             // A token on a safe square with Red close behind stays; the free one moves on.
             Case{"stay safe", 8, 30, 5, -1, 3, 1},
             // Three from home: the three finishes that token rather than moving the one far behind.
             Case{"finish", 53, 20, 30, -1, 3, 0},
         }) {
        GameMaster g(1);
        StartGame(g, {kBlueExpert, kRed});
        if (c.blue0 >= 0) TokenOf(g, TokenType::Blue, 0).PlaceAt(c.blue0);
        if (c.blue1 >= 0) TokenOf(g, TokenType::Blue, 1).PlaceAt(c.blue1);
        if (c.red0 >= 0) TokenOf(g, TokenType::Red, 0).PlaceAt(RedAt(g, c.red0));
        if (c.red1 >= 0) TokenOf(g, TokenType::Red, 1).PlaceAt(RedAt(g, c.red1));
        const OpponentChoice choice = g.opponent().Choose(TokenType::Blue, c.dice);
        ASSERT_NE(choice.token, nullptr) << c.what;
        EXPECT_EQ(choice.reason, "expert") << c.what;
        EXPECT_EQ(choice.token->spot(), c.chosenSpot) << c.what;
    }
}

TEST(LudoExpertSeat, TheSeatsStrengthReachesItsChoicesAndItsSeat) {
    GameMaster g(3);
    StartGame(g, {kBlueExpert, kRed});
    EXPECT_EQ(g.opponent().Strength(TokenType::Blue), SeatStrength::Expert);
    EXPECT_EQ(g.opponent().Strength(TokenType::Red), SeatStrength::Standard);
    EXPECT_EQ(g.seats().front(), kBlueExpert);
    EXPECT_EQ(g.opponent().Choose(TokenType::Red, 6).reason, "unlock");  // the standard seat's preference
}

// Seeded games, the one seat taking each colour in turn: the Expert wins far more than its fair quarter
// against random seats, and more than the standard seat does against the same games.
TEST(LudoExpertSeat, WinsMostGamesAgainstThreeRandomSeats) {
    const SeatMatchResult expert = PlayOneAgainstThree(SeatStrength::Expert, SeatStrength::Random, 200, 5);
    const SeatMatchResult random = PlayOneAgainstThree(SeatStrength::Random, SeatStrength::Random, 200, 5);
    EXPECT_EQ(expert.games, 200);
    EXPECT_EQ(expert.unfinished, 0);
    EXPECT_GT(expert.wins, 130);
    EXPECT_LT(random.wins, 75);
}

}  // namespace
}  // namespace qb::ludo
