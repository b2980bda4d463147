// In the dark theme no light panel is left on the puzzle and card games' screens: each screen's share of
// light pixels stays small, where the light theme's same screen is mostly light (so the check can tell).
// Pieces, letters and digits are light here and there; a white board or tray is a large light area.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/tests/HeadlessRun.h"
#include "platform/render/PngCanvas.h"

namespace qb {
namespace {

using testing::FreshDir;
using testing::RunHeadless;

constexpr const char* kDark =
    "tap BtnSetting\nwait 1\ntap Panel/BtnTheme2\ntap DialogSetting/Panel/BtnExit\nwait 1\n";
constexpr float kMostInDark = 0.15f;   // light pixels of a dark screen, at most
constexpr float kLeastInLight = 0.3f;  // light pixels of the same light screen, at least

struct Step {
    const char* screen;
    const char* reach;  // script lines from the step before
};
struct Row {
    const char* game;
    std::vector<Step> steps;
};

const Row kRows[] = {
    {"Solitaire",
     {{"chooser", "tap-text Solitaire\nwait 2\n"},
      {"rules", "tap-text Klondike Draw 1\nwait 3\n"},
      {"settings", "tap-text Got it\nwait 1\ntap BtnSettings\nwait 1\n"},
      {"statistics", "tap BtnStatistics\nwait 1\n"}}},
    {"Sudoku",
     {{"menu", "tap-text Sudoku\nwait 2\n"},
      {"statistics", "tap BtnStats\nwait 1\n"},
      {"game", "back\nwait 1\ntap-text Easy\nwait 5\ntap Board/Cell_4_4\ntap NumberPad/Num_5\nwait 0.5\n"}}},
    {"Word Search", {{"menu", "tap-text Word Search\nwait 2\n"}, {"game", "tap-text Animals\nwait 2\n"}}},
    {"Block Puzzle", {{"game", "drag 540 1500 540 300 0.5\nwait 1\ntap-text Block Puzzle\nwait 1.5\n"}}},
    {"Block Fit",
     {{"packs", "tap-text Block Fit\nwait 2\n"},
      {"levels", "tap-text Square Starter\nwait 1\n"},
      {"level", "tap Level_1\nwait 2\n"}}},
};

// The share of pixels with a relative luminance above one half (a window over the felt under its scrim
// is about 0.4 in the light theme).
float LightShare(const std::filesystem::path& png) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    if (!ReadPng(png.string(), width, height, rgba) || rgba.empty()) return -1;
    auto linear = [](std::uint8_t v) {
        const float c = v / 255.0f;
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    long light = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (0.2126f * linear(rgba[i]) + 0.7152f * linear(rgba[i + 1]) + 0.0722f * linear(rgba[i + 2]) > 0.5f)
            ++light;
    return static_cast<float>(light) / static_cast<float>(width * height);
}

class DarkScreens : public ::testing::TestWithParam<Row> {};

TEST_P(DarkScreens, NoLightPanelIsLeft) {
    const Row& row = GetParam();
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const auto dir = FreshDir(std::string("dark-screens-") + (dark ? "dark" : "light"));
        std::string script = std::string("wait 8\nexpect-node StartView\n") + (dark ? kDark : "");
        for (const Step& step : row.steps)
            script += std::string(step.reach) + "screenshot " +
                      (dir / (std::string(step.screen) + ".png")).string() + "\n";
        const auto run = RunHeadless(script + "quit\n", dir / "data", "--no-ads --seed 7 --size 540x960");
        ASSERT_EQ(run.status, 0) << run.output;
        for (const Step& step : row.steps) {
            const float share = LightShare(dir / (std::string(step.screen) + ".png"));
            ASSERT_GE(share, 0) << step.screen << ": no screenshot";
            if (dark)
                EXPECT_LE(share, kMostInDark) << step.screen;
            else
                EXPECT_GE(share, kLeastInLight) << step.screen;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, DarkScreens, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string name = info.param.game;
    std::erase(name, ' ');
    return name;
});

}  // namespace
}  // namespace qb
