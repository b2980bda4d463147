/*
 * Checks which columns the computer picks at its three strengths, by drawing many times from
 * positions written as text. The random source is seeded before the repeated draws, so the counts
 * compared with a tolerance are repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/connect_four/ComputerPlayer.h"
#include "games/connect_four/tests/FieldText.h"
#include "platform/core/Random.h"

namespace qb::connect_four {
namespace {

using test::FieldFromText;

class ComputerPlayerTest : public ::testing::TestWithParam<AIType> {};

TEST_P(ComputerPlayerTest, ChoosesOnlyOpenColumns) {
    const Field field = FieldFromText({
        "B.R.B..",
        "R.B.R..",
        "B.R.B..",
    });
    Random::Seed(11);
    for (int i = 0; i < 300; ++i) {
        const int column = ComputerPlayer::ChooseColumn(field, GetParam());
        // Columns 0, 2 and 4 are filled from top to bottom; the other four are empty.
        ASSERT_TRUE(column == 1 || column == 3 || column == 5 || column == 6) << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Strengths, ComputerPlayerTest,
                         ::testing::Values(AIType::easy, AIType::medium, AIType::hard));

TEST(ComputerPlayerStrengthTest, EasyIgnoresThreatsMediumSometimesBlocksHardAlwaysDoes) {
    const Field field = FieldFromText({".......", "BBB...."});
    Random::Seed(5);
    std::set<int> easy;
    int mediumBlocks = 0;
    const int draws = 400;
    for (int i = 0; i < draws; ++i) {
        easy.insert(ComputerPlayer::ChooseColumn(field, AIType::easy));
        if (ComputerPlayer::ChooseColumn(field, AIType::medium) == 3) ++mediumBlocks;
        EXPECT_EQ(ComputerPlayer::ChooseColumn(field, AIType::hard), 3);
    }
    // With an even pick, missing one given column in 400 draws has a chance of (6/7)^400,
    // practically none.
    EXPECT_EQ(easy.size(), 7u);
    // Half of the time the heuristic, otherwise one chance in seven of landing there anyway.
    EXPECT_NEAR(mediumBlocks / static_cast<double>(draws), 0.5 + 0.5 / 7, 0.07);
}

TEST(ComputerPlayerStrengthTest, FullFieldHasNoChoice) {
    EXPECT_EQ(ComputerPlayer::ChooseColumn(FieldFromText({"BR"}), AIType::easy), -1);
}

}  // namespace
}  // namespace qb::connect_four
