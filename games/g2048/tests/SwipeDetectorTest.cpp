#include <gtest/gtest.h>

#include <cmath>

#include "games/g2048/SwipeDetector.h"

namespace qb::g2048 {
namespace {

TEST(SwipeDetectorTest, ThresholdIsFiftyPixelsAndScreenYGrowsUpwards) {
    const Vector2 start{500, 500};
    const struct {
        Vector2 to;
        std::optional<SwipeDirection> expected;
    } cases[] = {
        {{549, 500}, std::nullopt},          {{550, 500}, SwipeDirection::Right},
        {{451, 500}, std::nullopt},          {{450, 500}, SwipeDirection::Left},
        {{500, 451}, std::nullopt},          {{500, 450}, SwipeDirection::Down},
        {{500, 550}, SwipeDirection::Up},    {{540, 540}, std::nullopt},
        {{560, 440}, SwipeDirection::Right},  // both reach it: horizontal wins
        {{510, 600}, SwipeDirection::Up},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SwipeDetector::Detect(start, c.to), c.expected) << c.to.x << "," << c.to.y;
    }
    EXPECT_EQ(SwipeDetector::Detect(start, {NAN, 500}), std::nullopt);
}

TEST(SwipeDetectorTest, TopDownPixelsAreFlippedBeforeDetection) {
    // A finger moving down the screen: window y grows, touch y shrinks.
    const float height = 1920;
    const Vector2 from = SwipeDetector::FromTopDown({300, 400}, height);
    const Vector2 to = SwipeDetector::FromTopDown({300, 480}, height);
    EXPECT_EQ(SwipeDetector::Detect(from, to), SwipeDirection::Down);
}

TEST(SwipeDetectorTest, ArrowKeysMapToTheirDirections) {
    EXPECT_EQ(SwipeDetector::ForKey(ArrowKey::Up), SwipeDirection::Up);
    EXPECT_EQ(SwipeDetector::ForKey(ArrowKey::Down), SwipeDirection::Down);
    EXPECT_EQ(SwipeDetector::ForKey(ArrowKey::Left), SwipeDirection::Left);
    EXPECT_EQ(SwipeDetector::ForKey(ArrowKey::Right), SwipeDirection::Right);
    EXPECT_EQ(DirectionVector(SwipeDirection::Up), (Vector2Int{0, 1}));
    const MoveParameters down = ParametersFor(SwipeDirection::Down, 5, 3);
    EXPECT_EQ(down.startY, 1);
    EXPECT_EQ(down.incrementY, -1);
    EXPECT_EQ(ParametersFor(SwipeDirection::Right, 5, 3).startX, 3);
}

}  // namespace
}  // namespace qb::g2048
