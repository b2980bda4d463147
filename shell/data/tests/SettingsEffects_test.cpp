#include "shell/data/SettingsEffects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qb {
namespace {

TEST(SettingsEffectsTest, StoredSliderValuesMapToTheOfferedStepsOrTheDefaults) {
    const struct {
        float stored;
        int fps;
    } rates[] = {{30, 30},   {44, 30}, {46, 60}, {60, 60},  {100, 90}, {120, 120},
                 {130, 120}, {0, 60},  {-5, 60}, {500, 60}, {NAN, 60}};
    for (const auto& c : rates) EXPECT_EQ(SettingsEffects::FrameCap(c.stored), c.fps) << c.stored;
    const struct {
        float stored, scale;
    } scales[] = {{1, 1}, {0.5f, 0.5f}, {0.76f, 0.75f}, {0.52f, 0.5f}, {0.49f, 0.5f},
                  {0, 1}, {0.3f, 1},    {1.5f, 1},      {NAN, 1}};
    for (const auto& c : scales) EXPECT_FLOAT_EQ(SettingsEffects::RenderScale(c.stored), c.scale) << c.stored;
    EXPECT_EQ(SettingsEffects::VolumeText(0.404f), "40 %");
    EXPECT_EQ(SettingsEffects::FrameRateText(0), "60 fps");
    EXPECT_EQ(SettingsEffects::RenderScaleText(0.75f), "75 %");
}

}  // namespace
}  // namespace qb
