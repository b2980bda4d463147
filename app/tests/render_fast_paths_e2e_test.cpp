// Screens of the real app drawn with and without the renderer's shortcuts are the same, pixel for pixel.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/tests/HeadlessRun.h"

namespace qb {
namespace {

using namespace qb::testing;

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RenderFastPathsE2E, ScreensMatchThePlainPath) {
    const auto dir = FreshDir("render-fast");
    struct Screen {
        const char* name;
        const char* reach;   // script lines from the previous screen
        bool drawn = false;  // reached drawing every frame: the screen as those frames left it
    };
    const Screen screens[] = {
        {"hub", "wait 8\nexpect-node StartView\n"},
        {"settings", "tap BtnSetting\nwait 1\nexpect-node DialogSetting/Panel\n"},
        {"connect-four",
         "tap DialogSetting/Panel/BtnExit\nwait 1\ntap-text Connect Four\nwait 2\n"
         "tap-text Two Players\nwait 1\ntapat 540 1100\nwait 1.5\n"},
        {"checkers",
         "back\nwait 0.5\ntap DialogPause/Panel/BtnContinue\nwait 0.5\ntap TopBar/BtnBack\nwait 1\n"
         "tap TopBar/BtnBack\nwait 2\nexpect-node StartView\ntap-text Checkers\nwait 2\n"
         "tap BtnVsComputer\nwait 1.5\n"},
        // Tables of shapes and lines: a carrom board in play, four computers playing ludo.
        {"carrom",
         "tap Mini-Checkers/GameFrame/TopBar/BtnBack\nwait 0.3\ntap LeaveConfirm/Card/BtnLeave\nwait 2\n"
         "tap Mini-CheckersMenu/GameFrame/TopBar/BtnBack\nwait 3\nexpect-node StartView\n"
         "tap-text Carrom\nwait 2\ntap-text Two Players\nwait 3\ndrag 540 1500 540 1800 0.4\nwait 0.5\n"},
        // Frames in which a small part changes (coins rolling to a stop, then the striker's turning ring)
        // draw only that part again over the last picture.
        {"carrom-drawn", "draw-frames on\nwait 5\n", true},
        {"ludo",
         "back\nwait 1\ntap-text Home\nwait 3\nexpect-node StartView\ntap-text Ludo\nwait 2\n"
         "tap-text Watch 4 Computers\nwait 4\n"},
        {"ludo-drawn", "draw-frames on\nwait 3\n", true},
        // The resolution slider at three quarters: drawn into a smaller picture, then stretched to the
        // window.
        {"hub-reduced",
         "back\nwait 1\ntap-text Home\nwait 3\nexpect-node StartView\n"
         "tap BtnSetting\nwait 1\ntap Panel/SliderResolution\nwait 0.5\ntap "
         "DialogSetting/Panel/BtnExit\nwait 1\n"},
    };
    std::string script;
    for (const auto& s : screens) {
        const auto base = (dir / s.name).string();
        if (s.drawn)
            script += std::string(s.reach) + "screenshot " + base +
                      "-fast.png\nrender-fast off\nscreenshot " + base +
                      "-plain.png\nrender-fast on\ndraw-frames off\n";
        else
            script += std::string(s.reach) + "render-fast off\nscreenshot " + base + "-plain.png\n" +
                      "render-fast on\nscreenshot " + base + "-fast.png\n";
    }
    const auto run = RunHeadless(script, dir, "--seed 7 --no-ads");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const auto& s : screens) {
        const auto plain = Bytes(dir / (std::string(s.name) + "-plain.png"));
        ASSERT_FALSE(plain.empty()) << s.name;
        EXPECT_TRUE(plain == Bytes(dir / (std::string(s.name) + "-fast.png"))) << s.name << " differs";
    }
}

}  // namespace
}  // namespace qb
