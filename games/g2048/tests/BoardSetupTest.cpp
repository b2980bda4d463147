#include <gtest/gtest.h>

#include <cmath>

#include "games/g2048/BoardSetup.h"

namespace qb::g2048 {
namespace {

double Luminance(Color c) {
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(BoardSetupTest, ClassicIsFourByFourWithDoublingStatesUpTo131072) {
    const BoardSetup setup = BoardSetup::Classic();
    EXPECT_EQ(setup.width, 4);
    EXPECT_EQ(setup.height, 4);
    ASSERT_EQ(setup.tileStates.size(), 17u);
    int number = 2;
    for (const TileState& state : setup.tileStates) {
        EXPECT_EQ(state.number, number);
        number *= 2;
    }
}

TEST(BoardSetupTest, EveryNumberIsReadableOnItsTile) {
    for (const TileState& state : BoardSetup::ClassicTileStates()) {
        EXPECT_GE(Contrast(state.backgroundColor, state.textColor), 4.5) << state.number;
    }
}

TEST(BoardSetupTest, TileColoursAreDistinct) {
    const auto states = BoardSetup::ClassicTileStates();
    for (size_t i = 0; i < states.size(); ++i) {
        for (size_t j = i + 1; j < states.size(); ++j) {
            const Color a = states[i].backgroundColor, b = states[j].backgroundColor;
            const double distance =
                std::sqrt(std::pow(a.r - b.r, 2) + std::pow(a.g - b.g, 2) + std::pow(a.b - b.b, 2));
            EXPECT_GE(distance, 25.0) << states[i].number << " vs " << states[j].number;
        }
    }
}

}  // namespace
}  // namespace qb::g2048
