// Moves, captures, the die and the turn order on the classic board.
#include <gtest/gtest.h>

#include <map>

#include "games/ludo/GameMaster.h"
#include "games/ludo/tests/LudoTestBoard.h"

namespace qb::ludo {
namespace {

using namespace testing;
constexpr Seat kBlueHuman{TokenType::Blue, TokenPlayer::Human};
constexpr Seat kRedHuman{TokenType::Red, TokenPlayer::Human};
constexpr Seat kBlueComputer{TokenType::Blue, TokenPlayer::Computer};
constexpr Seat kRedComputer{TokenType::Red, TokenPlayer::Computer};

// The narrower of the two stopping tests: a seat held by a person may roll now. RollAndSettle
// starts from it, because a tap on the die means nothing while a token is still moving or being
// chosen.
bool WaitingForRoll(GameMaster& g) {
    return g.turns().phase() == TurnManager::Phase::HumanRoll;
}

// Stops at the three phases where running the clock further would bring nothing new: a person has
// to roll or choose, or the game has ended. Moves and computer turns are run through.
bool Settled(GameMaster& g) {
    const auto p = g.turns().phase();
    return p == TurnManager::Phase::HumanRoll || p == TurnManager::Phase::HumanChoose ||
           p == TurnManager::Phase::GameOver;
}

// Rolls `n` for the human seat to move, taps its first selectable token when there is a choice, and runs
// until the game waits for a person again.
void RollAndSettle(GameMaster& g, int n, bool tapFirst = true) {
    // A fatal assertion needs a function returning void, and it leaves this helper, not the test
    // that called it.
    ASSERT_TRUE(RunUntil(g, [&] { return WaitingForRoll(g); }));
    // The number is set before the tap so that the roll started by the tap ends on it. One update
    // just longer than the roll then completes it in a single step.
    g.dice().Force({n});
    g.turns().OnDiceTapped();
    g.Update(Dice::kRollSeconds + kStep);
    RunUntil(g, [&] { return Settled(g); });
    if (!tapFirst || g.turns().phase() != TurnManager::Phase::HumanChoose) return;
    for (Token* t : g.tokens().Tokens(g.turns().current()))
        if (t->selectionMode()) {
            // The tap goes to the token's own position, as a finger would. The loop stops after
            // one tap because the turn may have moved on by then, and a second tap would act on a
            // later state.
            g.turns().OnBoardTapped(t->position, 0.4f);
            break;
        }
    RunUntil(g, [&] { return Settled(g); });
}

// Blue's path has 57 squares, so its last index is 56. From 53 a roll of 3 lands exactly there,
// while 4 would need index 57 and is refused.
TEST(Rules, FinishOnlyByAnExactRoll) {
    GameMaster g(1);
    StartGame(g, {kBlueHuman, kRedHuman}, {{TokenType::Blue, 0, 53}});
    Token& t = TokenOf(g, TokenType::Blue, 0);
    for (int roll = 1; roll <= 6; ++roll) EXPECT_EQ(t.IsValidMove(roll), roll <= 3) << roll;
    EXPECT_FALSE(t.MoveToken(4));
    EXPECT_EQ(t.state(), TokenState::Idle);
    EXPECT_EQ(t.CurrentWaypointIndex(), 53);
    // The other three tokens are in the base and need a six, so a four leaves nothing to move.
    EXPECT_EQ(g.tokens().GetMovableTokens(TokenType::Blue, 4).size(), 0u);
    EXPECT_TRUE(t.MoveToken(3));
    // MoveToken merely starts the walk; the clock carries the token along, so the finish state
    // appears after the updates.
    RunUntil(g, [&] { return t.state() != TokenState::MovingForward; });
    EXPECT_EQ(t.state(), TokenState::Finish);
}

TEST(Rules, RollsWithoutAMoveAndTheThirdSixPassTheTurn) {
    GameMaster g(1);
    StartGame(g, {kBlueHuman, kRedHuman});
    RollAndSettle(g, 4);  // all in base and no six
    EXPECT_EQ(g.turns().current(), TokenType::Red);

    // Red: six (out), six (move), six again: the third is not played and Blue moves next.
    RollAndSettle(g, 6);
    // The first six puts token 0 on index 0. On the second six token 0 comes first among the
    // selectable tokens, so the helper taps it rather than one in the base, and it walks from 0 to
    // 6.
    EXPECT_EQ(TokenOf(g, TokenType::Red, 0).state(), TokenState::Idle);
    RollAndSettle(g, 6);
    EXPECT_EQ(TokenOf(g, TokenType::Red, 0).CurrentWaypointIndex(), 6);
    RollAndSettle(g, 6);
    EXPECT_EQ(TokenOf(g, TokenType::Red, 0).CurrentWaypointIndex(), 6);
    EXPECT_EQ(g.turns().current(), TokenType::Blue);
    // The count belongs to the seat on turn and is cleared when the turn passes. Otherwise Blue's
    // next six would count as a further one in Red's row.
    EXPECT_EQ(g.turns().diceSixCount(), 0);
    // The count starts again with the new seat: Blue's two sixes are both played.
    RollAndSettle(g, 6);
    RollAndSettle(g, 6);
    EXPECT_EQ(g.turns().current(), TokenType::Blue);
    EXPECT_EQ(TokenOf(g, TokenType::Blue, 0).CurrentWaypointIndex(), 6);
}

// Each case puts two Red tokens on the square Blue is about to reach, so the test shows that a
// landing treats all of them alike, not just the first one found.
TEST(Rules, LandingCapturesEveryOpponentUnlessTheSquareIsSafe) {
    struct Case {
        int blueTo;  // Blue's path index after a roll of 2 from blueTo - 2
        bool safe;
    };
    const Board board;
    const auto& bluePath = board.Path(TokenType::Blue);
    const auto& redPath = board.Path(TokenType::Red);
    // The same square has a different index on each colour's path, so it is looked up by its id.
    // The answer -1 means Red never crosses it, which the assertion below rules out before the
    // index is used.
    auto redIndexOf = [&](int blueIndex) {
        for (int i = 0; i < 57; ++i)
            if (redPath[static_cast<std::size_t>(i)]->id == bluePath[static_cast<std::size_t>(blueIndex)]->id)
                return i;
        return -1;
    };
    // Blue goes from 3 to 5, an ordinary square, and from 6 to 8, a safe one. Its other tokens are
    // in the base and a two cannot free them, so there is one possible move.
    for (const Case c : {Case{5, false}, Case{8, true}}) {
        SCOPED_TRACE(c.blueTo);
        GameMaster g(1);
        const int red = redIndexOf(c.blueTo);
        ASSERT_GE(red, 0);
        StartGame(g, {kBlueHuman, kRedHuman},
                  {{TokenType::Blue, 0, c.blueTo - 2}, {TokenType::Red, 0, red}, {TokenType::Red, 1, red}});
        // Confirms that the layout agrees with the case; if the safe squares were moved, this line
        // would fail instead of the capture checks giving a puzzling result.
        ASSERT_EQ(g.board().Path(TokenType::Blue)[static_cast<std::size_t>(c.blueTo)]->Safe, c.safe);
        RollAndSettle(g, 2);
        const Square* square = TokenOf(g, TokenType::Blue, 0).CurrentSquare();
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(TokenOf(g, TokenType::Red, 0).state(), c.safe ? TokenState::Idle : TokenState::Locked);
        EXPECT_EQ(TokenOf(g, TokenType::Red, 1).state(), c.safe ? TokenState::Idle : TokenState::Locked);
        // On the safe square Blue joins the two Reds, making three; on the other one Blue is left
        // alone.
        EXPECT_EQ(square->Tokens.size(), c.safe ? 3u : 1u);
        // Captured tokens are back on their spots, and capturing gives no extra roll.
        if (!c.safe) {
            EXPECT_EQ(TokenOf(g, TokenType::Red, 1).position, TokenOf(g, TokenType::Red, 1).HomeBase());
        }
        EXPECT_EQ(g.turns().current(), TokenType::Red);
    }
}

TEST(Rules, ASixWithOnlyABaseTokenBringsItOutOntoTheStart) {
    GameMaster g(1);
    // Three Blue tokens are home already, the fourth waits in the base.
    StartGame(g, {kBlueHuman, kRedHuman},
              {{TokenType::Blue, 0, 56}, {TokenType::Blue, 1, 56}, {TokenType::Blue, 2, 56}});
    // The finished tokens cannot move six further, so the base token is the one move left.
    RollAndSettle(g, 6);
    Token& t = TokenOf(g, TokenType::Blue, 3);
    EXPECT_EQ(t.state(), TokenState::Idle);
    EXPECT_EQ(t.CurrentSquare(), g.board().Path(TokenType::Blue).front());
    EXPECT_EQ(g.turns().current(), TokenType::Blue);  // and the six rolls again
}

TEST(Rules, TapsChooseOneTokenAndALockedOneWithoutASixPassesTheTurn) {
    GameMaster g(1);
    StartGame(g, {kBlueHuman, kRedHuman}, {{TokenType::Blue, 0, 10}, {TokenType::Blue, 1, 10}});
    // With tapping turned off the helper returns while the game still waits for a choice, which
    // leaves the tap to the test.
    RollAndSettle(g, 3, false);
    ASSERT_EQ(g.turns().phase(), TurnManager::Phase::HumanChoose);
    // Two selectable tokens on one square: the tap moves exactly one of them.
    EXPECT_TRUE(g.turns().OnBoardTapped(TokenOf(g, TokenType::Blue, 0).position, 0.4f));
    RunUntil(g, [&] { return WaitingForRoll(g); });
    // The sum does not depend on which token was picked: one move gives 10 + 13 = 23, none would
    // give 20 and both 26.
    EXPECT_EQ(TokenOf(g, TokenType::Blue, 0).CurrentWaypointIndex() +
                  TokenOf(g, TokenType::Blue, 1).CurrentWaypointIndex(),
              23);
    EXPECT_EQ(g.turns().current(), TokenType::Red);

    // A locked token handed over with a roll other than six (only the computer or a stale tap can) passes.
    GameMaster h(1);
    StartGame(h, {kBlueHuman, kRedHuman}, {{TokenType::Blue, 0, 10}, {TokenType::Blue, 1, 20}});
    RollAndSettle(h, 2, false);
    ASSERT_EQ(h.turns().phase(), TurnManager::Phase::HumanChoose);
    // Calling this directly goes round the tap and its check for selectable tokens. The turn must
    // pass at once, without the clock, and the marks on the tokens that could have moved must be
    // cleared.
    h.turns().TokenSelected(&TokenOf(h, TokenType::Blue, 3));
    EXPECT_EQ(TokenOf(h, TokenType::Blue, 3).state(), TokenState::Locked);
    EXPECT_EQ(h.turns().current(), TokenType::Red);
    EXPECT_FALSE(TokenOf(h, TokenType::Blue, 0).selectionMode());
}

TEST(Rules, TheDieShowsSixThreeTimesInTenAndOneOnceInTen) {
    Rng rng(2024);
    Dice dice(rng);
    std::map<int, int> counts;
    const int rolls = 200000;
    // Draw gives a face without the timed roll, which makes this many samples practical. The fixed
    // seed repeats the same sequence on each run.
    for (int i = 0; i < rolls; ++i) ++counts[dice.Draw()];
    const std::map<int, double> expected{{1, 0.1}, {2, 0.1}, {3, 0.2}, {4, 0.2}, {5, 0.1}, {6, 0.3}};
    // With 200000 rolls the share of sixes strays by about 0.001 (one standard deviation), so
    // 0.005 leaves room for chance yet catches a changed weight.
    for (const auto& [face, share] : expected)
        EXPECT_NEAR(counts[face] / double(rolls), share, 0.005) << face;
    // Reading counts[face] above adds an entry for a missing face, so this size shows that no
    // number outside 1 to 6 came up; a missing face fails on its share.
    EXPECT_EQ(counts.size(), 6u);
}

// The two lists are filled directly because a Seat pairs colour with player and could not express
// lists of unequal length. The second attempt has five seats with Blue twice. Both must be refused
// before tokens are made.
TEST(Rules, SeatsThatCannotPlayLeaveTheBoardEmpty) {
    GameMaster g(1);
    g.SelectedTokens = {TokenType::Blue, TokenType::Red};
    g.SelectedTokenPlayers = {TokenPlayer::Human};
    EXPECT_FALSE(g.OnPlay());
    EXPECT_TRUE(g.tokens().all().empty());
    g.SelectedTokens = {TokenType::Blue, TokenType::Red, TokenType::Green, TokenType::Yellow,
                        TokenType::Blue};
    g.SelectedTokenPlayers.assign(5, TokenPlayer::Computer);
    EXPECT_FALSE(g.OnPlay());
    EXPECT_TRUE(g.tokens().all().empty());
}

TEST(Rules, FourComputersPlayASeededGameToTheFirstColourHome) {
    GameMaster g(99);
    StartGame(g, {kBlueComputer,
                  kRedComputer,
                  {TokenType::Green, TokenPlayer::Computer},
                  {TokenType::Yellow, TokenPlayer::Computer}});
    // The limit is an hour of game time in steps of 1/60 second, at most about 216000 updates, and
    // no real waiting.
    ASSERT_TRUE(RunUntil(
        g, [&] { return g.turns().gameOver(); }, 3600));
    const TokenType winner = g.turns().winner();
    EXPECT_TRUE(g.tokens().AllFinished(winner));
    int finishedColours = 0;
    for (TokenType t : g.tokens().colours()) finishedColours += g.tokens().AllFinished(t);
    EXPECT_EQ(finishedColours, 1);  // the others do not play on
    // Taking the request also removes it, so the dialog is shown once; the second call finds
    // nothing.
    const auto request = g.TakeEndDialogRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->txtShow.front(), std::string(ColourName(winner)) + "WIN");
    EXPECT_FALSE(g.TakeEndDialogRequest());
}

// The wording depends on how many people play. A single person is told "YOU WIN!" or "GAME OVER";
// with several people, or none, the winning colour is named. A lone computer opponent is called
// "The Computer", but with two of them the colour tells which one won.
TEST(Rules, TheEndCardSpeaksFromThePlayersSide) {
    struct Case {
        std::vector<Seat> seats;
        TokenType winner;
        const char* title;
        EnumDialogEndState state;
        const char* line;
    };
    const Case cases[] = {
        {{kBlueHuman, kRedComputer},
         TokenType::Blue,
         "YOU WIN!",
         EnumDialogEndState::WinReplay,
         "You got home first in 40 turns"},
        {{kBlueHuman, kRedComputer},
         TokenType::Red,
         "GAME OVER",
         EnumDialogEndState::Lose,
         "The Computer got home first in 40 turns"},
        {{kBlueHuman, kRedComputer, {TokenType::Green, TokenPlayer::Computer}},
         TokenType::Green,
         "GAME OVER",
         EnumDialogEndState::Lose,
         "Green got home first in 40 turns"},
        {{kBlueHuman, kRedHuman, {TokenType::Green, TokenPlayer::Human}},
         TokenType::Green,
         "GREEN WINS",
         EnumDialogEndState::WinReplay,
         "Green got home first in 40 turns"},
        {{kBlueComputer, kRedComputer},
         TokenType::Red,
         "RED WINS",
         EnumDialogEndState::WinReplay,
         "Red got home first in 40 turns"},
    };
    for (const Case& c : cases) {
        // The text is built from the winner, the seats and the turn count alone, so no game has to
        // be played to reach each ending.
        const DialogEndRequest r = GameMaster::EndRequestFor(c.winner, c.seats, 40);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.endState, c.state);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.typeShow, EnumDialogEndTypeShow::Text);
        EXPECT_EQ(r.txtShow.front(), std::string(ColourName(c.winner)) + "WIN");
    }
}

}  // namespace
}  // namespace qb::ludo
