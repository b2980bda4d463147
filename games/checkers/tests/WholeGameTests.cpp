/*
 * Plays complete games with random legal steps and checks after each one that the separate records
 * of the position still agree. TapRandomStep asks the checker what is allowed and taps it, Settle
 * lets the step finish, and then the piece counts and, against the computer, the mirror board are
 * compared with the visible one. Fixed seeds make the taps repeatable, and a limit on the number
 * of steps ends games that would go on without a result.
 */
#include <gtest/gtest.h>

#include <random>

#include "games/checkers/tests/CheckersTestSupport.h"
#include "platform/core/Random.h"

namespace qb::checkers {
namespace {

using namespace test;

// Taps one legal step for the side to move, as a person would; false when that side has none.
bool TapRandomStep(CheckersGame& game, std::mt19937& rng) {
    MoveChecker& checker = game.VisibleBoard().Checker();
    // The list must not be empty, since a remainder by zero is undefined. A chain goes on only
    // while there is a capture, and the other use comes after the check for an empty list.
    auto pick = [&](const auto& items) { return items[rng() % items.size()]; };
    // In a chain the jumping piece stays selected, so one tap on a landing square is enough;
    // another tap on the piece is refused.
    if (game.Mover().IsMoveMulticapturing()) {
        game.TapTile(pick(checker.GetPawnCapturingMoves(*game.Mover().LastClickedPawn())));
        return true;
    }
    const PawnColor side = game.Turns().GetTurn();
    // Decided for the whole side, because one piece that can capture rules out the ordinary steps
    // of all the others, and the checker lists those regardless.
    const bool mustCapture = checker.PawnsHaveCapturingMove(side);
    std::vector<std::pair<TileIndex, TileIndex>> steps;
    for (IPawnProperties* pawn : game.VisibleBoard().Tiles().Pawns(side))
        for (TileIndex to :
             mustCapture ? checker.GetPawnCapturingMoves(*pawn) : checker.GetPawnNoncapturingMoves(*pawn))
            steps.emplace_back(pawn->GetTileIndex(), to);
    if (steps.empty()) return false;
    const auto [from, to] = pick(steps);
    // The first tap selects and the second starts the step, so their order matters.
    game.TapTile(from);
    game.TapTile(to);
    return true;
}

// Counts the pieces on the board itself, independently of the totals kept by the turn handler.
int LivePawns(CheckersGame& game, PawnColor color) {
    return static_cast<int>(game.VisibleBoard().Tiles().Pawns(color).size());
}

TEST(CheckersWholeGame, TwoPlayersPlayToAResult) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        std::mt19937 rng(seed);
        CheckersGame game(GameSetup::Standard(8, 3, false, 3));
        int gameOvers = 0;
        for (int ply = 0; ply < 3000 && !game.Turns().IsGameOver(); ++ply) {
            // A side without a step loses. The assertion below therefore accepts either a moving
            // piece or a finished game.
            if (!TapRandomStep(game, rng)) game.Forfeit();
            ASSERT_TRUE(game.Mover().IsPawnMoving() || game.Turns().IsGameOver())
                << "a legal tap must start a step";
            Settle(game);
            for (const BoardEvent& e : game.TakeEvents()) gameOvers += e.type == BoardEventType::GameOver;
            ASSERT_EQ(game.Turns().WhitePawnCount(), LivePawns(game, PawnColor::White));
            ASSERT_EQ(game.Turns().BlackPawnCount(), LivePawns(game, PawnColor::Black));
        }
        if (!game.Turns().IsGameOver()) game.Forfeit();  // endless king shuffles end by agreement
        EXPECT_TRUE(game.Turns().IsGameOver());
        // Not exactly one: the forfeit above comes after the events were last taken, so a game cut
        // off by the limit leaves the count at 0.
        EXPECT_LE(gameOvers, 1);
    }
}

TEST(CheckersWholeGame, AgainstTheComputerTheMirrorFollowsEveryStep) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        // The shared generator and the one behind the taps both get the seed, so neither carries
        // over from the previous game.
        Random::Seed(seed);
        std::mt19937 rng(seed);
        CheckersGame game(GameSetup::Standard(8, 3, true, 3));
        int plies = 0;
        for (; plies < 400 && !game.Turns().IsGameOver(); ++plies) {
            ASSERT_EQ(game.Turns().GetTurn(), PawnColor::White);  // the computer answers within the settle
            if (!TapRandomStep(game, rng)) {
                game.Forfeit();
                break;
            }
            Settle(game);
            // The mirror board must match after each step, the computer's included, or its search
            // would start from a position that is not on the screen.
            ASSERT_EQ(Position(game.MirrorBoard()), Position(game.VisibleBoard())) << "ply " << plies;
            ASSERT_EQ(game.TreeBuilder().WhitePawnsCount(), game.Turns().WhitePawnCount());
            ASSERT_EQ(game.TreeBuilder().BlackPawnsCount(), game.Turns().BlackPawnCount());
        }
        if (!game.Turns().IsGameOver()) game.Forfeit();
        EXPECT_TRUE(game.Turns().IsGameOver()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace qb::checkers
