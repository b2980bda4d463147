// Steps, score, the game clock and the win's final score.
#include <gtest/gtest.h>

#include "games/solitaire/GameManager.h"

namespace qb::solitaire {
namespace {

TEST(GameManager, ClockStartsWithTheFirstStepAndTakesThirtyEveryThirtySeconds) {
    GameManager game;
    game.InitMenuView(0, 0, 0);
    game.Update(100);
    EXPECT_EQ(game.TimeCount(), 0);
    game.AddScoreValue(40);
    game.CardMove();
    game.Update(30.5f);
    EXPECT_EQ(game.TimeCount(), 30);
    EXPECT_EQ(game.ScoreCount(), 10);
    game.Update(30);
    EXPECT_EQ(game.ScoreCount(), 0);  // never below zero
}

TEST(GameManager, WinAddsTheTimeBonus) {
    const WinResult win = GameManager::MakeWinResult(50, 120, 12);
    EXPECT_EQ(win.finalScore, 5050);
    EXPECT_EQ(win.scoreText, "YOUR SCORE: 5050");
    EXPECT_EQ(win.timeText, "YOUR TIME: 02:00");
    EXPECT_EQ(win.stepsText, "YOUR MOVES: 12");
    EXPECT_EQ(GameManager::FinalScore(50, 0), 50);
    EXPECT_EQ(GameManager::FinalScore(0, 7), 85714);
}

}  // namespace
}  // namespace qb::solitaire
