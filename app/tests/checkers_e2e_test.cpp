// Checkers end to end: the real app, headless, from the hub through the menu and its options to a
// two-player game won on a small board, Replay, leaving a game in progress (asked first) through the menu to
// the hub; and a game against the computer lost by forfeit, with the clock stopped at the end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/HeadlessRun.h"

namespace qb {
namespace {

using testing::FindNode;
using testing::FreshDir;
using testing::ReadDump;
using testing::RunHeadless;
using testing::TextOf;

const char* kOpenMenu =
    "wait 8\n"
    "expect-node StartView\n"
    "tap-text Checkers\n"
    "wait 2\n"
    "expect-node Mini-CheckersMenu/Menu/BtnTwoPlayers\n";

struct Step {
    const char* from;  // null: the next jump of a chain, only the target is tapped
    const char* to;
};

// On 6 x 6 with one row each (White (0,0) (2,0) (4,0), Black (1,5) (3,5) (5,5)) Black walks into White's
// captures: a double jump that crowns the man on the way, and the new king takes the last piece.
const Step kShortWin[] = {{"4_0", "3_1"}, {"5_5", "4_4"}, {"3_1", "4_2"},   {"3_5", "2_4"}, {"4_2", "5_3"},
                          {"2_4", "1_3"}, {"5_3", "3_5"}, {nullptr, "0_2"}, {"1_5", "2_4"}, {"0_2", "3_5"}};

TEST(CheckersEndToEnd, TwoPlayersWinOnASmallBoardReplayThenLeaveThroughTheMenu) {
    const auto dir = FreshDir("checkers-two");
    std::string script = std::string(kOpenMenu) +
                         "tap BtnOptions\n"
                         "wait 0.5\n"
                         "expect-node OptionsPanel/Card/BoardSizeSlider\n"
                         "tap BtnBoardSizeMinus\n"
                         "tap BtnBoardSizeMinus\n"
                         "tap BtnPawnRowsMinus\n"
                         "dump " +
                         (dir / "options.json").string() +
                         "\n"
                         "tap BtnDone\n"
                         "wait 0.3\n"
                         "expect-text 6 x 6 board, 1 row, Computer: Medium\n"
                         "tap BtnTwoPlayers\n"
                         "wait 1.5\n"
                         "expect-node Mini-Checkers/Board/Tile_5_5\n"
                         "expect-text White's turn\n"
                         "expect-text Player 1\n";
    int step = 0;
    for (const Step& s : kShortWin) {
        if (s.from) script += std::string("tap Tile_") + s.from + "\n";
        script += std::string("tap Tile_") + s.to + "\nwait 1.5\n";
        if (++step == 7) script += "dump " + (dir / "chain.json").string() + "\n";
    }
    script +=
        "expect-text WHITE WINS\n"
        "wait 1.5\n"
        "dump " +
        (dir / "over.json").string() +
        "\n"
        // Replay: the same small two-player board again at once, without the menu.
        "tap DialogEnd/Panel/BtnReplay\n"
        "wait 2\n"
        "expect-no-node DialogEnd\n"
        "expect-no-node Mini-CheckersMenu\n"
        "expect-node Mini-Checkers/Board/Tile_5_5\n"
        "expect-no-node Mini-Checkers/Board/Tile_6_6\n"
        "expect-text Player 2\n"
        // Leaving a game in progress asks first; the back key takes the question away again.
        "back\n"
        "wait 0.3\n"
        "expect-node LeaveConfirm/Card/BtnLeave\n"
        "back\n"
        "wait 0.3\n"
        "expect-no-node LeaveConfirm/Card\n"
        "expect-node Mini-Checkers/Board\n"
        "tap Mini-Checkers/GameFrame/TopBar/BtnBack\n"
        "wait 0.3\n"
        "tap LeaveConfirm/Card/BtnLeave\n"
        "wait 2\n"
        "expect-node Mini-CheckersMenu/Menu/BtnTwoPlayers\n"
        "expect-no-node Mini-Checkers\n"
        "tap Mini-CheckersMenu/GameFrame/TopBar/BtnBack\n"
        "wait 3\n"
        "expect-node StartView\n"
        "expect-no-node Mini-CheckersMenu\n";
    const auto run = RunHeadless(script, dir);
    ASSERT_EQ(run.status, 0) << run.output;

    const auto options = ReadDump(dir / "options.json");
    EXPECT_EQ(TextOf(options, "TxtBoardSizeValue"), "6");
    EXPECT_EQ(TextOf(options, "TxtPawnRowsValue"), "1");
    EXPECT_EQ(TextOf(options, "TxtDifficultyValue"), "Medium");
    EXPECT_EQ(TextOf(options, "TxtVolumeValue"), "100");

    // In the middle of the chain the turn has not passed and Black has lost one piece.
    const auto chain = ReadDump(dir / "chain.json");
    EXPECT_EQ(TextOf(chain, "TurnBanner"), "White's turn");
    EXPECT_EQ(TextOf(chain, "CountBlack"), "2 pieces");

    const auto over = ReadDump(dir / "over.json");
    // Two people: the winning colour, on the winning picture, and the time the clock stopped at.
    EXPECT_EQ(TextOf(over, "DialogEnd/Panel/Background/Title"), "WHITE WINS");
    EXPECT_FALSE(FindNode(over, "DialogEnd/Panel/Background/BadgeWin").is_null());
    EXPECT_EQ(TextOf(over, "CountBlack"), "0 pieces");
    EXPECT_EQ(TextOf(over, "CountWhite"), "3 pieces");
    EXPECT_EQ(TextOf(over, "DialogEnd/Panel/TxtMiddle"), "Player 1 won in " + TextOf(over, "TxtTimer"));
}

TEST(CheckersEndToEnd, AgainstTheComputerAForfeitIsALossAndTheClockStops) {
    const auto dir = FreshDir("checkers-cpu");
    const std::string script = std::string(kOpenMenu) +
                               "tap BtnVsComputer\n"
                               "wait 1.5\n"
                               "expect-text You\n"
                               "expect-text Computer\n"
                               "tap Tile_2_2\n"
                               "tap Tile_3_3\n"
                               "wait 3\n"
                               "dump " +
                               (dir / "answered.json").string() +
                               "\n"
                               "expect-text Your turn\n"
                               "tap BtnForfeit\n"
                               "expect-text Sure?\n"
                               "tap BtnForfeit\n"
                               "wait 0.5\n"
                               // The final position first, the panel a moment later.
                               "expect-no-node DialogEnd\n"
                               "wait 3\n"
                               "expect-node DialogEnd\n"
                               "dump " +
                               (dir / "over.json").string() +
                               "\n"
                               "tap DialogEnd/Panel/BtnHome\n"
                               "wait 3\n"
                               "expect-node StartView\n"
                               "expect-no-node Mini-Checkers\n";
    const auto run = RunHeadless(script, dir, "--seed 7 --no-ads");
    ASSERT_EQ(run.status, 0) << run.output;
    // The computer moved once: the turn came back to White with no piece lost.
    const auto answered = ReadDump(dir / "answered.json");
    EXPECT_EQ(TextOf(answered, "CountWhite"), "12 pieces");
    EXPECT_EQ(TextOf(answered, "CountBlack"), "12 pieces");
    const auto over = ReadDump(dir / "over.json");
    // Against the computer a loss reads as one, on the losing picture; seconds after the end the clock
    // still shows the time on the card.
    EXPECT_EQ(TextOf(over, "DialogEnd/Panel/Background/Title"), "GAME OVER");
    EXPECT_FALSE(FindNode(over, "DialogEnd/Panel/Background/BadgeLose").is_null());
    EXPECT_EQ(TextOf(over, "DialogEnd/Panel/TxtMiddle"), "The Computer won in " + TextOf(over, "TxtTimer"));
}

}  // namespace
}  // namespace qb
