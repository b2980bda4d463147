#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "games/checkers/CheckersPosition.h"
#include "games/checkers/CheckersPrefs.h"
#include "games/checkers/ExpertPlayer.h"
#include "games/checkers/FixedDepthPlayer.h"
#include "games/checkers/tests/CheckersTestSupport.h"
#include "platform/core/Random.h"

namespace qb::checkers {
namespace {

using namespace test;

using Outcome = std::set<std::pair<std::vector<int>, std::vector<PawnState>>>;

std::vector<PawnState> StateOf(const CheckersPosition& p) {
    std::vector<PawnState> state;
    for (int s = 0; s < p.Size() * p.Size(); ++s)
        if (const std::int8_t piece = p.At(s); piece != kEmpty)
            state.emplace_back(piece > 0 ? 0 : 1, s % p.Size(), s / p.Size(), piece == 2 || piece == -2);
    std::sort(state.begin(), state.end());
    return state;
}

// Every whole turn as the rule objects see it: each step applied on the board, chains followed to their end.
void Follow(Board& board, AIPawnMover& mover, TileIndex from, TileIndex to, std::vector<int> path,
            Outcome& out) {
    Move step(from, to);
    mover.DoMove(step);
    path.push_back(to.Row * board.BoardSize() + to.Column);
    if (step.IsMulticapturing) {
        IPawnProperties* pawn = board.Tiles().GetPawn(to);
        for (TileIndex next : board.Checker().GetPawnCapturingMoves(*pawn))
            Follow(board, mover, to, next, path, out);
    } else {
        out.insert({path, Position(board)});
    }
    mover.UndoMove(step);
}

Outcome RuleTurns(Board& board, PawnColor side) {
    AIPawnMover mover(board);
    Outcome out;
    MoveChecker& checker = board.Checker();
    const bool mustCapture = checker.PawnsHaveCapturingMove(side);
    const std::vector<IPawnProperties*> pawns = board.Tiles().Pawns(side);
    for (IPawnProperties* pawn : pawns) {
        const TileIndex from = pawn->GetTileIndex();
        for (TileIndex to :
             mustCapture ? checker.GetPawnCapturingMoves(*pawn) : checker.GetPawnNoncapturingMoves(*pawn))
            Follow(board, mover, from, to, {from.Row * board.BoardSize() + from.Column}, out);
    }
    return out;
}

// Crowded random positions with kings, so chains, crowning mid-chain and flying captures all come up.
TEST(CheckersPositionRules, TurnsAgreeWithTheRuleObjectsOnRandomPositions) {
    std::mt19937 rng(7);
    int chains = 0;
    for (int size : {6, 8, 10, 12}) {
        for (int round = 0; round < 150; ++round) {
            std::vector<PawnPlacement> pawns;
            for (int row = 0; row < size; ++row)
                for (int column = row % 2; column < size; column += 2) {
                    if (rng() % 100 >= 40) continue;
                    const bool white = rng() % 2 == 0;
                    // A man never stands on its crowning row.
                    const bool king = rng() % 5 == 0 || row == (white ? size - 1 : 0);
                    pawns.push_back({white ? PawnColor::White : PawnColor::Black, {column, row}, king});
                }
            const PawnColor side = rng() % 2 ? PawnColor::White : PawnColor::Black;
            auto board = MakeBoard(size, pawns);
            const CheckersPosition position = CheckersPosition::FromBoard(board->Tiles(), side);
            std::vector<Turn> turns;
            position.Turns(turns);
            Outcome mine;
            CheckersPosition work = position;
            for (const Turn& turn : turns) {
                std::vector<int> path(turn.path.begin(), turn.path.begin() + turn.landings + 1);
                work.Play(turn);
                // The key follows the pieces: the same as a position built afresh.
                CheckersPosition fresh(size);
                for (const auto& [color, c, r, king] : StateOf(work))
                    fresh.Set(c, r, static_cast<std::int8_t>((color == 0 ? 1 : -1) * (king ? 2 : 1)));
                fresh.SetToMove(OppositeColor(side));
                ASSERT_EQ(work.Key(), fresh.Key());
                mine.insert({path, StateOf(work)});
                work.Undo(turn);
                ASSERT_EQ(work.Key(), position.Key());
                if (turn.captures > 1) ++chains;
            }
            ASSERT_EQ(mine, RuleTurns(*board, side)) << "size " << size << " round " << round;
            ASSERT_EQ(position.HasAnyTurn(), !turns.empty());
            ASSERT_EQ(StateOf(work), StateOf(position));
        }
    }
    EXPECT_GT(chains, 50);  // the positions did exercise chains
}

TEST(CheckersPositionRules, NotationAndTheHalfTurn) {
    CheckersPosition p = CheckersPosition::Standard(8, 3);
    EXPECT_EQ(p.Count(kWhiteMan), 12);
    EXPECT_EQ(p.Count(kBlackMan), 12);
    std::vector<Turn> turns;
    p.Turns(turns);
    ASSERT_EQ(turns.size(), 7u);
    EXPECT_EQ(p.TurnName(turns.front()), "a3-b4");
    // Turned half round, the start is the same start with Black to move, and its turns are White's turned.
    const CheckersPosition r = p.Rotated();
    EXPECT_EQ(StateOf(r), StateOf([] {
                  CheckersPosition s = CheckersPosition::Standard(8, 3);
                  return s;
              }()));
    EXPECT_EQ(r.ToMove(), PawnColor::Black);
    EXPECT_EQ(r.TurnName(p.Rotate(turns.front())), "h6-g5");
}

// A game between the Expert and a fixed depth from the start; +1 when the Expert wins, 0 for a draw.
int ExpertGame(int size, bool expertWhite, int depth, std::uint64_t seed, ExpertLimits limits) {
    Random::Seed(seed);
    ExpertPlayer expert(16);
    CheckersPosition p = CheckersPosition::Standard(size, 3);
    for (int ply = 0; ply < 200; ++ply) {
        const bool expertMoves = (p.ToMove() == PawnColor::White) == expertWhite;
        std::optional<Turn> turn;
        if (expertMoves) {
            const ExpertChoice choice = expert.Choose(p, limits);
            if (choice.found) turn = choice.turn;
        } else {
            turn = FixedDepthTurn(p, depth);
        }
        if (!turn) return expertMoves ? -1 : 1;
        p.Play(*turn);
    }
    return 0;
}

// The fixed-depth levels as they stand: the search is fed a still root and picks a legal whole turn.
TEST(CheckersFixedDepth, PlaysALegalTurnForEitherSide) {
    for (PawnColor side : {PawnColor::White, PawnColor::Black}) {
        Random::Seed(3);
        CheckersPosition p = CheckersPosition::Standard(8, 3);
        p.SetToMove(side);
        const std::optional<Turn> turn = FixedDepthTurn(p, 3);
        ASSERT_TRUE(turn);
        EXPECT_EQ(turn->piece, side == PawnColor::White ? kWhiteMan : kBlackMan);
    }
    // Black's man on f6 must take e5 and then go on over c3 (its chain).
    CheckersPosition chain(8);
    chain.Set(5, 5, kBlackMan);
    chain.Set(4, 4, kWhiteMan);
    chain.Set(2, 2, kWhiteMan);
    chain.Set(7, 1, kWhiteMan);
    chain.SetToMove(PawnColor::Black);
    const std::optional<Turn> jump = FixedDepthTurn(chain, 2);
    ASSERT_TRUE(jump);
    EXPECT_EQ(chain.TurnName(*jump), "f6xd4xb2");
}

// A fixed set of seeded games, half with each colour; a node budget makes them the same on every machine.
TEST(CheckersExpert, BeatsDepthFiveInMostOfASeededSet) {
    int wins = 0, losses = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const int result = ExpertGame(8, seed % 2 == 0, 5, seed, ExpertLimits{.maxNodes = 20000});
        wins += result > 0;
        losses += result < 0;
    }
    EXPECT_GE(wins, 6);
    EXPECT_LE(losses, 1);
}

TEST(CheckersExpert, TakesTheLongerShotAndAnswersANoTurnPosition) {
    // White's king on a1 can take b2 alone or go on over d4 and f6: the chain wins the game.
    CheckersPosition shot(8);
    shot.Set(0, 0, kWhiteKing);
    shot.Set(1, 1, kBlackMan);
    shot.Set(3, 3, kBlackMan);
    shot.Set(5, 5, kBlackMan);
    shot.Set(7, 7, kBlackKing);
    ExpertPlayer expert(12);
    const ExpertChoice choice = expert.Choose(shot, ExpertLimits{.maxDepth = 6});
    ASSERT_TRUE(choice.found);
    EXPECT_EQ(choice.turn.captures, 3);
    CheckersPosition none(8);
    none.Set(0, 0, kWhiteMan);
    none.Set(1, 1, kBlackMan);
    none.Set(2, 2, kBlackMan);
    EXPECT_FALSE(expert.Choose(none).found);  // White's only man is blocked: it has lost
}

// Runs frames, with a little real time for the worker, until `done` or a second has passed.
template <class Done>
void RunFrames(CheckersGame& game, Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
        game.Update(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The Expert works on its worker: the frame that hands it the turn returns at once and the cue is on, then
// its taps play a whole legal turn on the visible board.
TEST(CheckersExpertWorker, ThinksOffTheFrameThenPlaysItsTurn) {
    GameSetup setup = GameSetup::Standard(8, 3, true, CheckersPrefs::kExpertDifficulty);
    setup.expertBudget = std::chrono::milliseconds(15);
    CheckersGame game(std::move(setup));
    std::mt19937 rng(5);
    for (int turn = 0; turn < 6 && !game.Turns().IsGameOver(); ++turn) {
        const CheckersPosition before =
            CheckersPosition::FromBoard(game.VisibleBoard().Tiles(), PawnColor::White);
        std::vector<Turn> turns;
        before.Turns(turns);
        const Turn& mine = turns[rng() % turns.size()];
        for (int i = 0; i < mine.landings; ++i) {
            game.TapTile(before.IndexOf(mine.path[static_cast<std::size_t>(i)]));
            game.TapTile(before.IndexOf(mine.path[static_cast<std::size_t>(i) + 1]));
            Settle(game);
        }
        if (game.Turns().IsGameOver()) break;
        ASSERT_EQ(game.Turns().GetTurn(), PawnColor::Black);
        EXPECT_TRUE(game.IsComputerThinking());
        const CheckersPosition blackToMove =
            CheckersPosition::FromBoard(game.VisibleBoard().Tiles(), PawnColor::Black);
        RunFrames(game,
                  [&] { return game.Turns().IsGameOver() || game.Turns().GetTurn() == PawnColor::White; });
        ASSERT_FALSE(game.IsComputerThinking());
        if (game.Turns().IsGameOver()) break;
        // What the board shows now is one of Black's legal turns played from where it stood.
        std::vector<Turn> replies;
        blackToMove.Turns(replies);
        std::set<std::vector<PawnState>> reachable;
        for (const Turn& reply : replies) {
            CheckersPosition after = blackToMove;
            after.Play(reply);
            reachable.insert(StateOf(after));
        }
        EXPECT_TRUE(reachable.count(Position(game.VisibleBoard()))) << "turn " << turn;
    }
}

TEST(CheckersExpertWorker, LeavingTheGameStopsTheSearch) {
    GameSetup setup = GameSetup::Standard(10, 4, true, CheckersPrefs::kExpertDifficulty);
    setup.expertBudget = std::chrono::seconds(30);
    auto game = std::make_unique<CheckersGame>(std::move(setup));
    Play(*game, {1, 3}, {2, 4});
    ASSERT_TRUE(game->IsComputerThinking());
    const auto start = std::chrono::steady_clock::now();
    game.reset();  // must not wait for the budget
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace qb::checkers
