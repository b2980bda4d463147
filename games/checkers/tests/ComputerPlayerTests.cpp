#include <gtest/gtest.h>

#include <set>

#include "games/checkers/MoveTreeBuilder.h"
#include "games/checkers/tests/CheckersTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qb::checkers {
namespace {

using namespace test;

// A mirror board with its search, as the computer side keeps it.
struct Mirror {
    Mirror(int size, const std::vector<PawnPlacement>& pawns, int depth)
        : board(MakeBoard(size, pawns)), mover(*board), builder(*board, mover, depth) {}
    std::unique_ptr<Board> board;
    AIPawnMover mover;
    MoveTreeBuilder builder;
};

// Black's one man on (5, 5) may step to (4, 4), where White's (3, 3) takes it, or safely to (6, 4).
const std::vector<PawnPlacement> kTrap{W(0, 0), W(3, 3), B(5, 5)};
const Move kWhiteOpens{{0, 0}, {1, 1}};

TEST(CheckersSearch, DepthOneTakesAnyStepOfEqualMaterialAtRandom) {
    std::set<std::pair<int, int>> chosen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        Mirror mirror(8, kTrap, 1);
        mirror.builder.CreateMoveTree(kWhiteOpens);
        ASSERT_EQ(mirror.builder.MoveTree()->Children.size(), 2u);
        for (const auto& child : mirror.builder.MoveTree()->Children) EXPECT_EQ(child.Value.Score, 1);
        const Move best = mirror.builder.ChooseOptimalCPUMove();
        chosen.insert({best.To.Column, best.To.Row});
    }
    EXPECT_EQ(chosen, (std::set<std::pair<int, int>>{{4, 4}, {6, 4}}));
}

TEST(CheckersSearch, DepthTwoSeesTheReplyAndAvoidsIt) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Random::Seed(seed);
        Mirror mirror(8, kTrap, 2);
        mirror.builder.CreateMoveTree(kWhiteOpens);
        EXPECT_EQ(mirror.builder.ChooseOptimalCPUMove().To, TileIndex(6, 4));
        EXPECT_EQ(mirror.builder.MoveTree()->Value.Score, 1);
    }
}

TEST(CheckersSearch, WhenBlackCanCaptureEveryRootChildIsACapture) {
    // Only (4, 4) can capture; the other Black pieces, the king among them, have ordinary steps.
    Mirror mirror(8, {W(0, 0), W(3, 3), B(4, 4), B(5, 5), B(7, 7), B(1, 7), BK(7, 5)}, 3);
    mirror.builder.CreateMoveTree(kWhiteOpens);
    const auto& children = mirror.builder.MoveTree()->Children;
    ASSERT_EQ(children.size(), 1u);
    for (const auto& child : children) {
        EXPECT_NE(child.Value.CapturedPawn, nullptr);
        EXPECT_EQ(child.Value.From, TileIndex(4, 4));
        EXPECT_EQ(child.Value.To, TileIndex(2, 2));
    }
}

struct RestoreCase {
    const char* name;
    int size;
    std::vector<PawnPlacement> pawns;
    Move whiteStep;
};

class CheckersSearchRestores : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(CheckersSearchRestores, ThePositionAndCountsAfterAnySearch) {
    const RestoreCase& c = GetParam();
    for (int depth = 0; depth <= 4; ++depth) {
        Random::Seed(static_cast<std::uint64_t>(depth) + 7);
        Mirror mirror(c.size, c.pawns, depth);
        const auto before = Position(*mirror.board);
        const int white = mirror.builder.WhitePawnsCount();
        const int black = mirror.builder.BlackPawnsCount();
        mirror.builder.CreateMoveTree(c.whiteStep);
        EXPECT_EQ(Position(*mirror.board), before) << "depth " << depth;
        EXPECT_EQ(mirror.builder.WhitePawnsCount(), white) << "depth " << depth;
        EXPECT_EQ(mirror.builder.BlackPawnsCount(), black) << "depth " << depth;
        for (PawnColor color : {PawnColor::White, PawnColor::Black})
            for (const IPawnProperties* pawn : mirror.board->Tiles().Pawns(color))
                EXPECT_TRUE(pawn->IsActive());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Search, CheckersSearchRestores,
    ::testing::Values(
        RestoreCase{"Opening", 8, PawnsGenerator::Placements(8, 3), {{2, 2}, {3, 3}}},
        RestoreCase{"KingsAndChains",
                    10,
                    {WK(0, 0), W(2, 2), W(4, 2), W(6, 2), BK(9, 9), B(3, 3), B(5, 5), B(3, 7), B(5, 7),
                     B(7, 5), B(1, 5)},
                    {{2, 2}, {4, 4}}},
        RestoreCase{"CrowningJump", 8, {W(1, 5), B(2, 6), B(5, 5), B(6, 2), W(5, 1)}, {{1, 5}, {3, 7}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckersMirror, ASquareHoldingACapturedPieceTakesAnotherAndRestores) {
    auto board = MakeBoard(8, {W(2, 2), B(3, 3), B(2, 4), W(7, 1)});
    AIPawnMover mover(*board);
    const auto before = Position(*board);
    std::vector<Move> steps{{{2, 2}, {4, 4}}, {{2, 4}, {3, 3}}, {{4, 4}, {2, 2}}};
    for (Move& step : steps) mover.DoMove(step);
    EXPECT_NE(steps[0].CapturedPawn, nullptr);
    EXPECT_EQ(steps[2].CapturedPawn,
              board->Tiles().Pawns(PawnColor::Black)[1]);  // the newcomer, not the dead one
    EXPECT_FALSE(board->Tiles().IsOccupied({3, 3}));
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) mover.UndoMove(*step);
    EXPECT_EQ(Position(*board), before);
}

TEST(CheckersMirror, ACrowningJumpIsMarkedAndTakenBack) {
    auto board = MakeBoard(8, {W(1, 5), B(2, 6), B(5, 5)});
    AIPawnMover mover(*board);
    Move jump{{1, 5}, {3, 7}};
    mover.DoMove(jump);
    EXPECT_TRUE(jump.WasPawnPromoted);
    EXPECT_TRUE(jump.IsMulticapturing);  // only as a king can it reach (5, 5)
    mover.UndoMove(jump);
    EXPECT_FALSE(board->Tiles().GetPawn({1, 5})->IsKing());
    EXPECT_TRUE(board->Tiles().GetPawn({2, 6})->IsActive());
}

TEST(CheckersMirror, LogsEachStepWhenAskedTo) {
    auto board = MakeBoard(8, {W(2, 2), B(7, 7)});
    AIPawnMover mover(*board);
    CapturingLogSink log;
    Move step{{2, 2}, {3, 3}};
    mover.DoMove(step);
    EXPECT_EQ(log.Lines().size(), 0u);  // off by default: a search makes thousands
    mover.SetDiagnosticLog(true);
    mover.UndoMove(step);
    EXPECT_TRUE(log.Contains("Column: 2 ||| Row: 2 ------------- Column: 3 ||| Row: 3"));
}

TEST(CheckersComputer, ContinuesItsChainFromANewTreeBeforeTheTurnPasses) {
    Random::Seed(3);
    // After White's step Black's (5, 5) must take (4, 4) and then (2, 2).
    CheckersGame game(Custom(8, {W(4, 4), W(2, 2), W(7, 1), B(5, 5), B(6, 6)}, true, 3));
    game.TapTile({7, 1});
    game.TapTile({6, 2});
    for (int frame = 0; frame < 10000 && game.Turns().GetTurn() == PawnColor::White; ++frame)
        game.Update(1.0f / 60.0f);
    ASSERT_EQ(game.Turns().GetTurn(), PawnColor::Black);
    const TreeNode<Move>* tree = game.TreeBuilder().MoveTree();
    EXPECT_EQ(tree->Value.From, TileIndex(5, 5));
    EXPECT_EQ(tree->Value.To, TileIndex(3, 3));
    EXPECT_TRUE(tree->Value.IsMulticapturing);
    EXPECT_FALSE(tree->Children.empty());

    Settle(game);
    EXPECT_EQ(game.Turns().GetTurn(), PawnColor::White);
    EXPECT_EQ(Position(game.VisibleBoard()),
              (std::vector<PawnState>{{0, 6, 2, false}, {1, 1, 1, false}, {1, 6, 6, false}}));
    EXPECT_EQ(Position(game.MirrorBoard()), Position(game.VisibleBoard()));
    EXPECT_EQ(game.Turns().WhitePawnCount(), 1);
}

struct ForfeitCase {
    const char* name;
    GameSetup setup;
    Move whiteStep;
};

class CheckersComputerForfeits : public ::testing::TestWithParam<ForfeitCase> {};

TEST_P(CheckersComputerForfeits, WhenItHasNoStep) {
    const ForfeitCase& c = GetParam();
    CheckersGame game(c.setup);
    Play(game, c.whiteStep.From, c.whiteStep.To);
    EXPECT_EQ(game.Turns().Winner(), PawnColor::White);
    EXPECT_FALSE(game.TreeBuilder().HasNextMove());
}

INSTANTIATE_TEST_SUITE_P(
    Search, CheckersComputerForfeits,
    ::testing::Values(
        ForfeitCase{"Blocked", Custom(8, {W(0, 0), W(6, 6), W(5, 5), B(7, 7)}, true), {{0, 0}, {1, 1}}},
        ForfeitCase{"DepthZero", GameSetup::Standard(8, 3, true, 0), {{2, 2}, {3, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qb::checkers
