// Going to the background, end to end: while the app is paused the driver delivers no frames, and no
// game's clock counts the time away.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/HeadlessRun.h"

namespace qb {
namespace {

using testing::FreshDir;
using testing::ReadDump;
using testing::RunHeadless;
using testing::TextOf;

const char* kToHub = "wait 8\nexpect-node StartView\n";

// A minute in the background between two readings of the device and the screen.
std::string Away(const std::string& dir) {
    return "dump " + dir + "/before.json\ndevice " + dir + "/device-before.json\npause\nwait 60\ndevice " +
           dir + "/device-paused.json\nresume\ndump " + dir + "/after.json\n";
}

struct ClockCase {
    const char* game;
    const char* start;  // from the hub into a running game
    const char* clock;  // the label that shows the game's time
};

TEST(LifecycleEndToEnd, APausedAppGetsNoFramesAndNoGameCountsTheTimeAway) {
    const ClockCase cases[] = {
        {"sudoku", "tap-text Sudoku\nwait 1.5\ntap-text Easy\nwait 5\nexpect-node GameScreen/Timer\n",
         "GameScreen/Timer"},
        {"checkers", "tap-text Checkers\nwait 2\ntap BtnTwoPlayers\nwait 3\nexpect-node TopBar/TxtTimer\n",
         "TopBar/TxtTimer"},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.game);
        const auto dir = FreshDir(std::string("lifecycle-") + c.game);
        auto run = RunHeadless(std::string(kToHub) + c.start + Away(dir.string()) + "quit\n", dir);
        ASSERT_EQ(run.status, 0) << run.output;
        const auto before = ReadDump(dir / "device-before.json"),
                   paused = ReadDump(dir / "device-paused.json");
        EXPECT_EQ(paused["paused"], true);
        EXPECT_EQ(paused["frameCount"], before["frameCount"]);
        EXPECT_EQ(paused["time"], before["time"]);
        EXPECT_EQ(TextOf(ReadDump(dir / "after.json"), c.clock),
                  TextOf(ReadDump(dir / "before.json"), c.clock));
    }
}

}  // namespace
}  // namespace qb
