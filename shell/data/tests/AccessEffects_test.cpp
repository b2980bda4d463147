#include "shell/data/AccessEffects.h"

#include <gtest/gtest.h>

#include "shell/style/Handedness.h"
#include "shell/style/Palettes.h"

namespace qb {
namespace {

TEST(AccessEffectsTest, StoredChoicesReachTheStyleAndDamagedOnesMeanOff) {
    const struct {
        const char* settings;
        bool leftHanded;
        style::ColorBlindPalette palette;
    } cases[] = {
        {R"({"leftHanded": true, "colorBlind": "red-green"})", true, style::ColorBlindPalette::RedGreen},
        {R"({"leftHanded": false, "colorBlind": "blue-yellow"})", false,
         style::ColorBlindPalette::BlueYellow},
        {R"({"colorBlind": "off"})", false, style::ColorBlindPalette::Off},
        {R"({"leftHanded": "yes", "colorBlind": "purple"})", false, style::ColorBlindPalette::Off},
        {R"({"leftHanded": 1, "colorBlind": 2})", false, style::ColorBlindPalette::Off},
        {R"({})", false, style::ColorBlindPalette::Off},
    };
    for (const auto& c : cases) {
        style::SetLeftHanded(!c.leftHanded);
        style::SetColorBlindPalette(style::ColorBlindPalette::RedGreen);
        AccessEffects::Apply(DataValue::parse(c.settings));
        EXPECT_EQ(style::LeftHanded(), c.leftHanded) << c.settings;
        EXPECT_EQ(style::CurrentColorBlindPalette(), c.palette) << c.settings;
    }
}

TEST(AccessEffectsTest, AWriteToTheSettingsAppliesAtOnce) {
    DataTrigger::Clear();
    AccessEffects::ApplyStored();  // no document yet: the defaults
    EXPECT_FALSE(style::LeftHanded());
    EXPECT_EQ(style::CurrentColorBlindPalette(), style::ColorBlindPalette::Off);
    DataTrigger::Fire("appSetting", DataValue::parse(R"({"leftHanded": true, "colorBlind": "blue-yellow"})"));
    EXPECT_TRUE(style::LeftHanded());
    EXPECT_EQ(style::CurrentColorBlindPalette(), style::ColorBlindPalette::BlueYellow);
    AccessEffects::Apply(DataValue::object());
    DataTrigger::Clear();
}

}  // namespace
}  // namespace qb
