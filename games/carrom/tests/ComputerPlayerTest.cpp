#include <gtest/gtest.h>

#include <cmath>

#include "games/carrom/ComputerPlayer.h"

namespace qb::carrom {
namespace {

constexpr float kY = BoardSpec::kBaselineY;

// The crossing of the line from `pocket` through `coin` with player 1's baseline.
float Crossing(Vec2 pocket, Vec2 coin) {
    const float t = (kY - pocket.y) / (coin.y - pocket.y);
    return pocket.x + (coin.x - pocket.x) * t;
}

TEST(ComputerPlayer, ACoinBetweenPocketAndBaselineIsPlayedStraight) {
    const Vec2 pocket = CarromBoard::Pockets()[1];  // top right
    const Vec2 coin{1.0f, -0.6f};
    CarromBoard board;
    board.Reset({{CoinKind::White, coin}});
    const auto plan = FindStraightShot(board, Side::One);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->coinId, 0);
    EXPECT_EQ(plan->pocket, pocket);
    EXPECT_NEAR(plan->x, Crossing(pocket, coin), 1e-4f);
}

TEST(ComputerPlayer, ASecondCoinOnTheLineMovesOnToTheNextPair) {
    const Vec2 pocket = CarromBoard::Pockets()[1];
    const Vec2 coin{1.0f, -0.6f};
    const Vec2 blocker = pocket + (coin - pocket) * 0.5f;
    CarromBoard board;
    board.Reset({{CoinKind::White, coin}, {CoinKind::Black, blocker}, {CoinKind::White, {-1.0f, -0.6f}}});
    const auto plan = FindStraightShot(board, Side::One);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->coinId, 2);
    EXPECT_EQ(plan->pocket, CarromBoard::Pockets()[0]);
}

TEST(ComputerPlayer, OnlyOwnCoinsAndTheRedAreTargets) {
    CarromBoard board;
    board.Reset({{CoinKind::Black, {1.0f, -0.6f}}});
    EXPECT_FALSE(FindStraightShot(board, Side::One));
    board.Reset({{CoinKind::Red, {1.0f, -0.6f}}});
    EXPECT_TRUE(FindStraightShot(board, Side::One));
}

TEST(ComputerPlayer, NeverLinesUpWithTheCoinBehindTheStriker) {
    // A coin near player 1's own corner, nearer the pocket than the baseline: no straight shot from there.
    CarromBoard board;
    board.Reset({{CoinKind::White, {0.5f, 1.2f}}});
    const Vec2 bottomLeft = CarromBoard::Pockets()[2];
    EXPECT_FALSE(StraightShotX(board, {0.5f, 1.2f}, CarromBoard::Pockets()[3], Side::One));
    EXPECT_FALSE(StraightShotX(board, {0.5f, 1.2f}, bottomLeft, Side::One));
}

TEST(ComputerPlayer, ForceByStrength) {
    const Vec2 coin{1.0f, -0.6f};
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const FactorRange f = DifficultyFactor(difficulty);
        Rng rng(42);
        for (int i = 0; i < 20; ++i) {
            CarromBoard board;
            board.Reset({{CoinKind::White, coin}});
            const ComputerShot shot = ChooseShot(board, Side::One, difficulty, rng);
            ASSERT_TRUE(shot.straight);
            const Vec2 toCoin = coin - Vec2{shot.x, kY};
            const float factor = shot.force.Length() / (200 * toCoin.Length());
            EXPECT_GE(factor, f.min - 1e-4f) << difficulty;
            EXPECT_LE(factor, f.max + 1e-4f) << difficulty;
            // Straight at the coin's centre.
            const float cross = toCoin.x * shot.force.y - toCoin.y * shot.force.x;
            EXPECT_NEAR(cross / (toCoin.Length() * shot.force.Length()), 0, 1e-4f);
        }
    }
    EXPECT_FLOAT_EQ(DifficultyFactor(0).min, 0.8f);
    EXPECT_FLOAT_EQ(DifficultyFactor(2).max, 1.85f);
}

TEST(ComputerPlayer, StillShootsWithoutAStraightPair) {
    // Every white coin hidden behind black ones from every pocket: a random target from a random place.
    CarromBoard board;
    board.Reset({{CoinKind::White, {0, 0}}, {CoinKind::Black, {0.21f, 0}}, {CoinKind::Black, {-0.21f, 0}},
                 {CoinKind::Black, {0, 0.21f}}, {CoinKind::Black, {0, -0.21f}}, {CoinKind::Black, {0.15f, 0.15f}},
                 {CoinKind::Black, {-0.15f, 0.15f}}, {CoinKind::Black, {0.15f, -0.15f}},
                 {CoinKind::Black, {-0.15f, -0.15f}}});
    Rng rng(3);
    const ComputerShot shot = ChooseShot(board, Side::One, 1, rng);
    EXPECT_FALSE(shot.straight);
    EXPECT_GT(shot.force.Length(), 0);
    EXPECT_LE(std::fabs(shot.x), BoardSpec::kSliderHalf);

    board.Reset({{CoinKind::Black, {0, 0}}});  // nothing of its own left: aims at the centre line
    const ComputerShot blind = ChooseShot(board, Side::One, 1, rng);
    EXPECT_FALSE(blind.plan);
    EXPECT_LT(blind.force.y, 0);
}

}  // namespace
}  // namespace qb::carrom
