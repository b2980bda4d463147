// The computer's preferences and scores on hand-made positions.
#include <gtest/gtest.h>

#include "games/ludo/OpponentController.h"
#include "games/ludo/tests/LudoTestBoard.h"

namespace qb::ludo {
namespace {

using namespace testing;
constexpr Seat kBlue{TokenType::Blue, TokenPlayer::Computer};
constexpr Seat kRed{TokenType::Red, TokenPlayer::Computer};

TEST(OpponentController, WorkedExampleFinishingBeatsACapture) {
    GameMaster g(1);
    // A is four squares from its finish; B lands on Red at 20 with another Red token two squares behind.
    StartGame(g, {kBlue, kRed});
    TokenOf(g, TokenType::Blue, 0).PlaceAt(52);
    TokenOf(g, TokenType::Blue, 1).PlaceAt(20);
    TokenOf(g, TokenType::Red, 0).PlaceAt(RedAt(g, 24));
    TokenOf(g, TokenType::Red, 1).PlaceAt(RedAt(g, 22));
    OpponentController& ai = g.opponent();
    const Token& a = TokenOf(g, TokenType::Blue, 0);
    const Token& b = TokenOf(g, TokenType::Blue, 1);
    EXPECT_EQ(ai.GetMoveScore(a, 4), 55);
    EXPECT_EQ(ai.GetMoveScore(b, 4), 20);
    // Neither leaves risk: A is far ahead of every Red, B's Reds are ahead of it.
    EXPECT_EQ(ai.GetStayRiskScore(a), 0);
    EXPECT_EQ(ai.GetStayRiskScore(b), 0);
    // Blue still has two tokens in the base, so a four is scored rather than a fixed preference.
    const OpponentChoice choice = ai.Choose(TokenType::Blue, 4);
    EXPECT_EQ(choice.reason, "score");
    EXPECT_EQ(choice.token, &a);
}

TEST(OpponentController, FixedPreferencesComeBeforeScores) {
    struct Case {
        const char* name;
        std::vector<Placement> blue;
        int dice;
        int expectSpot;  // -1: no token
        const char* reason;
    };
    const Case cases[] = {
        // A six with a token in the base brings it out, even when a capture is on offer (Red at 24).
        {"unlock before capture", {{TokenType::Blue, 0, 18}}, 6, 1, "unlock"},
        {"lone token without scoring", {{TokenType::Blue, 2, 30}}, 3, 2, "only token"},
        {"all home: no choice",
         {{TokenType::Blue, 0, 56},
          {TokenType::Blue, 1, 56},
          {TokenType::Blue, 2, 56},
          {TokenType::Blue, 3, 56}},
         6,
         -1,
         "none"},
        {"six, nothing locked: scores",
         {{TokenType::Blue, 0, 10},
          {TokenType::Blue, 1, 12},
          {TokenType::Blue, 2, 56},
          {TokenType::Blue, 3, 56}},
         6,
         0,
         "score"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMaster g(1);
        StartGame(g, {kBlue, kRed});
        for (const Placement& p : c.blue) TokenOf(g, p.type, p.spot).PlaceAt(p.index);
        TokenOf(g, TokenType::Red, 0).PlaceAt(RedAt(g, 24));
        const OpponentChoice choice = g.opponent().Choose(TokenType::Blue, c.dice);
        EXPECT_EQ(choice.reason, std::string(c.reason));
        if (c.expectSpot < 0)
            EXPECT_EQ(choice.token, nullptr);
        else
            EXPECT_EQ(choice.token, &TokenOf(g, TokenType::Blue, c.expectSpot));
    }
}

TEST(OpponentController, EqualScoresGoToTheEarlierTokenAndRiskLeftBehindCosts) {
    GameMaster g(1);
    StartGame(g, {kBlue, kRed},
              {{TokenType::Blue, 0, 14}, {TokenType::Blue, 1, 22}, {TokenType::Blue, 2, 30}});
    OpponentController& ai = g.opponent();
    // Nothing around: every token scores the same clear square, and the first is chosen.
    OpponentChoice choice = ai.Choose(TokenType::Blue, 1);
    ASSERT_EQ(choice.scores.size(), 3u);
    for (const TokenScore& s : choice.scores) EXPECT_EQ(s.final, 20);
    EXPECT_EQ(choice.token, &TokenOf(g, TokenType::Blue, 0));

    // A Red token two squares behind the middle token: moving either other token leaves it at risk.
    TokenOf(g, TokenType::Red, 0).PlaceAt(RedAt(g, 20));
    const Token& threatened = TokenOf(g, TokenType::Blue, 1);
    EXPECT_EQ(ai.IsInBeatRange(threatened), 1);
    EXPECT_EQ(ai.GetStayRiskScore(threatened), 25);
    EXPECT_EQ(ai.GetStayRiskScore(TokenOf(g, TokenType::Blue, 0)), 0);
    choice = ai.Choose(TokenType::Blue, 1);
    ASSERT_EQ(choice.scores.size(), 3u);
    EXPECT_EQ(choice.scores[0].final, 20 - 25);
    EXPECT_EQ(choice.scores[1].final, 0);  // it stays within reach after one square
    EXPECT_EQ(choice.scores[2].final, 20 - 25);
    EXPECT_EQ(choice.token, &threatened);
}

}  // namespace
}  // namespace qb::ludo
