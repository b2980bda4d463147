// The settings end to end: the real app, headless, three starts on one data folder. A new player hears
// full volume and sees it; moving the sliders applies them at once; the next start applies the stored
// values before anything is opened and the dialog shows them again. Also the hub's back key.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/tests/HeadlessRun.h"

namespace qb {
namespace {

using testing::FindNode;
using testing::FreshDir;
using testing::ReadDump;
using testing::RunHeadless;
using testing::TextOf;

const char* kToHub = "wait 8\nexpect-node StartView\n";
const char* kOpenSettings = "tap BtnSetting\nwait 1\nexpect-node DialogSetting/Panel\n";
const char* kFlags = "--seed 7 --no-ads";

// A tap at `share` (0 to 1) along a slider's track, from its rectangle in a dump.
std::string TapAlong(const nlohmann::json& dump, const std::string& slider, float share) {
    const nlohmann::json node = FindNode(dump, slider);
    if (node.is_null()) return "expect-node " + slider + "\n";
    const float x = node["rect"][0], y = node["rect"][1], w = node["rect"][2], h = node["rect"][3];
    const float knob = h / 2;
    return "tapat " + std::to_string(x + knob + share * (w - 2 * knob)) + " " + std::to_string(y + h / 2) +
           "\n";
}

TEST(SettingsEndToEnd, SlidersApplyAtOnceAndAgainAtTheNextStartAndShowTheirValues) {
    const auto dir = FreshDir("settings");
    auto file = [&](const char* name) { return (dir / name).string(); };

    // A new player: full volume at the mixer and on the slider, 60 frames a second, the native size.
    // The frame-rate and resolution sliders sit at the foot of the list: two long swipes up bring it into
    // view, the same way in every run.
    const std::string toAdvanced = "drag 540 1500 540 300 0.3\ndrag 540 1500 540 300 0.3\nwait 1\n";
    auto first = RunHeadless(std::string(kToHub) + "device " + file("device-new.json") + "\n" +
                                 kOpenSettings + "dump " + file("new.json") + "\n" + toAdvanced + "dump " +
                                 file("new-advanced.json") + "\nquit\n",
                             dir, kFlags);
    ASSERT_EQ(first.status, 0) << first.output;
    const auto fresh = ReadDump(file("device-new.json"));
    EXPECT_EQ(fresh["masterVolume"], 1.0);
    EXPECT_EQ(fresh["targetFrameRate"], 60);
    EXPECT_EQ(fresh["renderScale"], 1.0);
    const auto shown = ReadDump(file("new.json"));
    const auto advanced = ReadDump(file("new-advanced.json"));
    EXPECT_EQ(TextOf(shown, "Panel/TxtVolumeValue"), "100 %");
    EXPECT_EQ(TextOf(shown, "Panel/TxtResolutionValue"), "100 %");
    EXPECT_EQ(TextOf(shown, "Panel/TxtFpsValue"), "60 fps");

    // Moving each slider (the frame rate to its very end, where the knob sits on the edge) applies it.
    const std::string moves = TapAlong(shown, "Panel/SliderVolume", 0.4f) + toAdvanced +
                              TapAlong(advanced, "Panel/SliderResolution", 0.5f) +
                              TapAlong(advanced, "Panel/SliderFps", 1.0f) + "tap Panel/BtnTargetedAbs\n";
    auto second =
        RunHeadless(std::string(kToHub) + kOpenSettings + moves + "device " + file("device-moved.json") +
                        "\nscreenshot " + file("moved.png") + "\ntap Panel/BtnExit\nwait 1\nquit\n",
                    dir, kFlags);
    ASSERT_EQ(second.status, 0) << second.output;
    const auto moved = ReadDump(file("device-moved.json"));
    EXPECT_NEAR(moved["masterVolume"].get<float>(), 0.4f, 0.01f);
    EXPECT_EQ(moved["targetFrameRate"], 120);
    EXPECT_NEAR(moved["renderScale"].get<float>(), 0.75f, 0.001f);
    EXPECT_EQ(moved["drawnWidth"], 405);  // 540 pixels at 75 %

    // The next start applies them before the dialog is opened, and the dialog shows them.
    auto third =
        RunHeadless(std::string(kToHub) + "device " + file("device-restart.json") + "\n" + kOpenSettings +
                        "dump " + file("restart.json") + "\nscreenshot " + file("restart.png") + "\nquit\n",
                    dir, kFlags);
    ASSERT_EQ(third.status, 0) << third.output;
    const auto restarted = ReadDump(file("device-restart.json"));
    EXPECT_NEAR(restarted["masterVolume"].get<float>(), 0.4f, 0.01f);
    EXPECT_EQ(restarted["targetFrameRate"], 120);
    EXPECT_NEAR(restarted["renderScale"].get<float>(), 0.75f, 0.001f);
    EXPECT_EQ(restarted["drawnWidth"], 405);
    const auto again = ReadDump(file("restart.json"));
    EXPECT_EQ(TextOf(again, "Panel/TxtVolumeValue"), "40 %");
    EXPECT_EQ(TextOf(again, "Panel/TxtResolutionValue"), "75 %");
    EXPECT_EQ(TextOf(again, "Panel/TxtFpsValue"), "120 fps");
    EXPECT_FALSE(FindNode(again, "BtnTargetedAbs/On").is_null()) << "the personalised-ads consent was kept";
}

TEST(SettingsEndToEnd, TheHubsBackKeyAsksBeforeQuitting) {
    const auto dir = FreshDir("quit");
    const std::string asked = (dir / "asked.json").string();
    const std::string script =
        std::string(kToHub) +
        "back\nwait 0.5\nexpect-text Quit Quirkbox?\n"
        "back\nwait 0.5\nexpect-no-node DialogConfirm/Panel\nexpect-node StartView\n"
        "back\nwait 0.5\ntap-text Cancel\nwait 0.5\nexpect-no-node DialogConfirm/Panel\n"
        "back\nwait 0.5\ndump " +
        asked +
        "\ntap-text Quit\nwait 1\n"
        "expect-text this line is never reached\n";
    auto run = RunHeadless(script, dir, kFlags);
    EXPECT_EQ(run.status, 0) << run.output;
    // Still running when the question was asked the last time; gone after Quit.
    const auto dump = ReadDump(asked);
    EXPECT_EQ(TextOf(dump, "DialogConfirm/Panel/Title"), "Quit Quirkbox?");
    EXPECT_EQ(TextOf(dump, "DialogConfirm/Panel/BtnYes"), "Quit");
}

}  // namespace
}  // namespace qb
