/*
 * Checks the camera's starting pose and how pointer input reaches it. Rotate and Zoom change only
 * the wanted values, which are clamped at once, and LateUpdate then moves the real pose towards
 * them. The second test's steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "games/checkers/ui/CameraMover.h"

namespace qb::checkers {
namespace {

TEST(CheckersCamera, StartsAtTheBoardsDiagonalDistanceAndInitialPitch) {
    for (int boardSize : {6, 8, 12}) {
        CameraSettings settings;
        settings.initialRotation = 50;
        CameraMover camera(boardSize, settings);
        // The farthest distance is the board's diagonal: about 11.31 for a board of 8, with a
        // nearest distance of 1.131.
        EXPECT_NEAR(camera.MaxOffset(), boardSize * 1.4142135f, 1e-4f);
        EXPECT_NEAR(camera.Distance(), camera.MaxOffset(), 1e-4f);
        EXPECT_NEAR(camera.MinOffset(), camera.MaxOffset() / 10, 1e-4f);
        EXPECT_FLOAT_EQ(camera.Pitch(), 50);  // at once, no easing in
        EXPECT_NEAR((camera.Eye() - camera.Pivot()).Length(), camera.Distance(), 1e-3f);
    }
}

TEST(CheckersCamera, PointerInputIsClampedAndEasedTowards) {
    CameraSettings settings;
    settings.mouseSensitivity = 0.5f;
    settings.minViewingAngle = 20;
    settings.maxViewingAngle = 80;
    settings.rotationSmoothing = 10;
    settings.scrollSmoothing = 5;
    settings.initialRotation = 60;
    CameraMover camera(8, settings);

    camera.Rotate({40, -100});  // right and up: yaw +20, pitch -50 stops at the lowest angle
    EXPECT_FLOAT_EQ(camera.WantedYaw(), 20);
    EXPECT_FLOAT_EQ(camera.WantedPitch(), 20);
    // Counts from the clamped 20: adding 400 x 0.5 would give 220, so the upper limit holds it at
    // 80.
    camera.Rotate({0, 400});
    EXPECT_FLOAT_EQ(camera.WantedPitch(), 80);

    camera.Zoom(100);
    EXPECT_FLOAT_EQ(camera.WantedDistance(), camera.MinOffset());
    camera.Zoom(-1000);
    EXPECT_FLOAT_EQ(camera.WantedDistance(), camera.MaxOffset());
    // Starts from the farthest distance, so the full 3 units inwards fit within the limits.
    camera.Zoom(3);

    // One frame covers smoothing x dt of the way; a long frame arrives, never overshoots.
    const float distanceBefore = camera.Distance();
    camera.LateUpdate(0.05f);
    // Rotation covers 10 x 0.05 = 0.5 of the way, so the pitch goes from 60 to 70. Zoom covers 5 x
    // 0.05 = 0.25, so the distance falls by 0.75.
    EXPECT_NEAR(camera.Pitch(), 60 + (80 - 60) * 0.5f, 1e-4f);
    EXPECT_NEAR(camera.Yaw(), 20 * 0.5f, 1e-4f);
    EXPECT_NEAR(camera.Distance(), distanceBefore - 3 * 0.25f, 1e-4f);
    // Smoothing times dt is 100 here, which would overshoot widely if the share were not held at
    // 1.
    camera.LateUpdate(10);
    EXPECT_FLOAT_EQ(camera.Pitch(), 80);
    EXPECT_FLOAT_EQ(camera.Yaw(), 20);
    EXPECT_FLOAT_EQ(camera.Distance(), camera.WantedDistance());
}

}  // namespace
}  // namespace qb::checkers
