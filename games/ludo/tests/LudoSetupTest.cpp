/*
 * Checks the seat lists made from player counts or a chosen colour, the camera and background sums
 * for a screen shape, and the timer that makes an ornament jump or rotate.
 */
#include <gtest/gtest.h>

#include "games/ludo/LudoSetup.h"

namespace qb::ludo {
namespace {

constexpr auto H = TokenPlayer::Human;
constexpr auto C = TokenPlayer::Computer;

TEST(LudoSetup, ButtonsGiveTheirSeats) {
    struct Case {
        int players, ai;
        std::vector<Seat> seats;
    };
    // Computers take the seats from the end of the list: 4 players with 3 computers leave Blue as
    // the human, and 4 with 4 leave none.
    const Case cases[] = {
        {2, 1, {{TokenType::Blue, H}, {TokenType::Red, C}}},
        {2, 0, {{TokenType::Blue, H}, {TokenType::Red, H}}},
        {4, 0, {{TokenType::Blue, H}, {TokenType::Red, H}, {TokenType::Green, H}, {TokenType::Yellow, H}}},
        {4, 3, {{TokenType::Blue, H}, {TokenType::Red, C}, {TokenType::Green, C}, {TokenType::Yellow, C}}},
        {4, 4, {{TokenType::Blue, C}, {TokenType::Red, C}, {TokenType::Green, C}, {TokenType::Yellow, C}}},
    };
    for (const Case& c : cases) EXPECT_EQ(SeatsFor(c.players, c.ai), c.seats) << c.players << " " << c.ai;
    // Yellow is not among the first two colours, so it takes the last seat from Red. Red in a game
    // of three keeps its usual place.
    EXPECT_EQ(SeatsForColour(TokenType::Yellow, 2),
              (std::vector<Seat>{{TokenType::Blue, C}, {TokenType::Yellow, H}}));
    EXPECT_EQ(SeatsForColour(TokenType::Red, 3),
              (std::vector<Seat>{{TokenType::Blue, C}, {TokenType::Red, H}, {TokenType::Green, C}}));
}

TEST(LudoSetup, CameraSizeAndBackgroundFollowTheScreenShape) {
    // Size 8 belongs to a band around 16:9, here from 1.65 to 1.8; wider (2.22) and narrower
    // (1.33, 0.56) shapes both get 9.
    const std::pair<float, int> shapes[] = {{16.0f / 9, 8}, {2400.0f / 1080, 9}, {2048.0f / 1536, 9},
                                            {1.65f, 8},     {1.8f, 8},           {9.0f / 16, 9}};
    for (auto [shape, size] : shapes) EXPECT_EQ(CameraSize(shape), size) << shape;
    // A 10 x 20 picture under a camera of size 9 at aspect 0.5 must cover 9 x 18: scale 0.9.
    EXPECT_FLOAT_EQ(BackgroundScale(9, 0.5f, 10, 20), 0.9f);
    // At aspect 2 the view is 36 x 18, so the width decides: 36 / 10 = 3.6 against 18 / 20 = 0.9.
    EXPECT_FLOAT_EQ(BackgroundScale(9, 2, 10, 20), 3.6f);
}

}  // namespace
}  // namespace qb::ludo

#include "games/ludo/ScreenOrnament.h"

namespace qb::ludo {
namespace {

TEST(ScreenOrnament, WaitsAtLeastSixToTwelveAndPicksTheMoveByTheWait) {
    Rng rng(5);
    ScreenOrnament ornament(rng, 1, 3);  // raised to 6 and 12
    EXPECT_EQ(ornament.minSeconds(), 6);
    EXPECT_EQ(ornament.maxSeconds(), 12);
    EXPECT_EQ(ornament.Update(11.9f), ScreenOrnament::Trigger::None);
    int fired = 0;
    for (int i = 0; i < 50; ++i) {
        // The step is longer than the whole wait, so one update must fire. The wait is read again
        // afterwards, and its whole part decides: 7.4 counts as 7, odd, a jump; 8.9 counts as 8, a
        // rotation.
        const ScreenOrnament::Trigger t = ornament.Update(ornament.wait() + 0.01f);
        const int whole = static_cast<int>(ornament.wait());
        EXPECT_GE(ornament.wait(), 6);
        EXPECT_LE(ornament.wait(), 12);
        EXPECT_EQ(t, whole % 2 == 1 ? ScreenOrnament::Trigger::Jump : ScreenOrnament::Trigger::Rotate);
        fired += t != ScreenOrnament::Trigger::None;
    }
    EXPECT_EQ(fired, 50);
}

}  // namespace
}  // namespace qb::ludo
