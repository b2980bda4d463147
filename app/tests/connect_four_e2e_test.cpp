// Connect Four end to end in the real executable: from the hub tile to a two-player win, replay, a whole
// game against the computer, and home to the hub again.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/tests/HeadlessRun.h"
#include "games/connect_four/ui/BoardLayout.h"
#include "games/connect_four/ui/ConnectFourScene.h"

namespace qb {
namespace {

using connect_four::BoardLayout;
using connect_four::ConnectFourScene;
using testing::FreshDir;
using testing::RunHeadless;

// Taps above a column of the default 1080 x 1920 canvas, where the held piece hovers.
std::string TapColumn(int column) {
    const BoardLayout layout =
        BoardLayout::Compute({1080, 1920}, {0, ConnectFourScene::kBannerReserve}, 7, 6);
    const Vec2 p = layout.HeldCentre(column);
    std::ostringstream line;
    line << "tapat " << p.x << " " << p.y << "\n";
    return line.str();
}

// The text of every visible node called `name` whose path contains `within`, from a dump of the tree.
std::string NodeText(const std::filesystem::path& dump, const std::string& within, const std::string& name) {
    std::ifstream in(dump);
    const auto tree = nlohmann::json::parse(in);
    std::string text;
    for (const auto& node : tree)
        if (node["name"] == name && std::string(node["path"]).find(within) != std::string::npos)
            text += std::string(node["text"]);
    return text;
}

TEST(ConnectFourEndToEnd, HubToATwoPlayerWinReplayAComputerGameAndHome) {
    const auto dir = FreshDir("connect-four");
    const auto turnDump = dir / "second-turn.json";
    const auto dump = dir / "computer-end.json";
    std::string script =
        "wait 8\n"
        "expect-node StartView\n"
        "tap-text Connect Four\n"
        "wait 2\n"
        "expect-node Mini-ConnectFour/Menu\n"
        "tap-text Two Players\n"
        "wait 1\n"
        "expect-no-node Mini-ConnectFour/Menu\n";
    // Player 1 lines up the bottom row while player 2 stacks on top of it.
    const int twoPlayers[] = {0, 0, 1, 1, 2, 2, 3};
    for (int i = 0; i < 7; ++i) {
        script += TapColumn(twoPlayers[i]) + "wait 1.5\n";
        if (i == 0) script += "dump " + turnDump.string() + "\n";
    }
    script +=
        "wait 2\n"
        "expect-node DialogEnd\n"
        "expect-text YOU WIN!\n"
        "expect-text Player 1 Win\n"
        "tap-text Replay\n"
        "wait 2\n"
        "expect-no-node DialogEnd\n"
        "expect-node Mini-ConnectFour/Menu\n"
        "tap-text Play vs Computer\n"
        "wait 1\n"
        "expect-node DialogDifficulty\n"
        "expect-text Medium\n"
        "tap-text Select\n"
        "wait 2\n"
        "expect-text Your Turn\n";
    // Every column in turn until the game is over: a full column refuses the drop, the next tap moves on,
    // and once the dialog is up the taps land on its card and do nothing.
    for (int round = 0; round < 8; ++round)
        for (int column = 0; column < 7; ++column) script += TapColumn(column) + "wait 2\n";
    script +=
        "wait 2\n"
        "expect-node DialogEnd\n"
        "dump " +
        dump.string() +
        "\n"
        "tap-text Home\n"
        "wait 3\n"
        "expect-node StartView\n"
        "expect-no-node Mini-ConnectFour/Menu\n";

    const auto result = RunHeadless(script, dir, "--seed 7");
    ASSERT_EQ(result.status, 0) << result.output;

    EXPECT_EQ(NodeText(turnDump, "/TurnPanel/", "TxtTurn"), "Player 2");
    // Whoever won, the title and the line under it tell the same story.
    const std::string title = NodeText(dump, "/DialogEnd/", "Title");
    const std::string middle = NodeText(dump, "/DialogEnd/", "TxtMiddle");
    const std::pair<std::string, std::string> endings[] = {
        {"YOU WIN!", "You Win"}, {"GAME OVER", "You Lose"}, {"DRAW", "Draw"}};
    bool known = false;
    for (const auto& ending : endings) known = known || (title == ending.first && middle == ending.second);
    EXPECT_TRUE(known) << "title \"" << title << "\", text \"" << middle << "\"";
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qb
