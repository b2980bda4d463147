// Tic-tac-toe end to end in the real executable: a two-player win with replay, a game against the seeded
// computer on 9x9 to its end, and campaign level 1 won so that level 2 unlocks; each run ends on the hub.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/HeadlessRun.h"

namespace qb {
namespace {

using testing::FreshDir;
using testing::ReadDump;
using testing::RunHeadless;

const char* const kOpenGame =
    "wait 8\n"
    "expect-node StartView\n"
    "tap-text Tic Tac Toe\n"
    "wait 2\n"
    "expect-node Mini-TicTacToe/StartPanel\n";

// Taps cells by name, waiting `seconds` after each for the mark (and the computer's answer).
std::string TapCells(const std::vector<std::pair<int, int>>& cells, float seconds) {
    std::string script;
    for (const auto& [x, y] : cells)
        script += "tap Cell_" + std::to_string(x) + "_" + std::to_string(y) + "\nwait " +
                  std::to_string(seconds) + "\n";
    return script;
}

// The text of every visible node called `name` whose path contains `within`.
std::string NodeText(const nlohmann::json& tree, const std::string& within, const std::string& name) {
    std::string text;
    for (const auto& node : tree)
        if (node["name"] == name && std::string(node["path"]).find(within) != std::string::npos)
            text += std::string(node["text"]);
    return text;
}

int MarksOnBoard(const nlohmann::json& tree) {
    int marks = 0;
    for (const auto& node : tree) {
        const std::string name = node["name"];
        if (name.rfind("Cell_", 0) == 0 && !std::string(node["text"]).empty()) ++marks;
    }
    return marks;
}

TEST(TicTacToeEndToEnd, TwoPlayerWinThenReplayThenBackToTheHub) {
    const auto dir = FreshDir("tictactoe-two");
    const auto turnDump = dir / "second-turn.json";
    const auto replayDump = dir / "replay.json";
    std::string script = kOpenGame;
    script +=
        "expect-text 3x3\n"
        "tap-text Two Players\n"
        "wait 1\n"
        "expect-node PlayPanel/Board/Cells/Cell_2_2\n"
        "expect-no-node PlayPanel/BtnHint\n";
    // Player 1 fills the bottom row while player 2 plays above it.
    script += TapCells({{0, 0}}, 0.3f) + "dump " + turnDump.string() + "\n";
    script += TapCells({{0, 1}, {1, 0}, {1, 1}, {2, 0}}, 0.3f);
    script +=
        "expect-node PlayPanel/Board/WinningLine\n"
        "wait 2\n"
        "expect-node DialogEnd\n"
        "expect-text YOU WIN!\n"
        "expect-text PLAYER 1 WIN\n"
        "tap-text Replay\n"
        "wait 2\n"
        "expect-no-node DialogEnd\n"
        "expect-no-node PlayPanel/Board/WinningLine\n"
        "expect-text Player 1's turn\n"
        "dump " +
        replayDump.string() +
        "\n"
        "tap PlayPanel/BtnBack\n"
        "wait 1\n"
        "expect-node StartPanel/BtnTwoPlayers\n"
        "tap StartPanel/BtnHome\n"
        "wait 3\n"
        "expect-node StartView\n"
        "expect-no-node Mini-TicTacToe/StartPanel\n";

    const auto result = RunHeadless(script, dir);
    ASSERT_EQ(result.status, 0) << result.output;
    const auto turn = ReadDump(turnDump);
    EXPECT_EQ(NodeText(turn, "/TurnIndicator/", "TxtTurn"), "Player 2's turn");
    EXPECT_EQ(NodeText(turn, "/Cells/", "Cell_0_0").size(), 1u);
    EXPECT_EQ(MarksOnBoard(ReadDump(replayDump)), 0);
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

TEST(TicTacToeEndToEnd, AGameAgainstTheSeededComputerOnNineByNineEnds) {
    const auto dir = FreshDir("tictactoe-ai");
    const auto endDump = dir / "end.json";
    std::string script = kOpenGame;
    script +=
        "tap StartPanel/ScrollType/BtnRight\n"
        "wait 0.3\n"
        "tap StartPanel/ScrollType/BtnRight\n"
        "wait 0.5\n"
        "expect-text 9x9\n"
        "tap-text Play vs Computer\n"
        "wait 2\n"
        "expect-node PlayPanel/BtnHint\n"
        "expect-text 5 in a row\n"
        "expect-text Your turn\n";
    // The human's moves of the game that --seed 7 plays; the computer answers each within 0.75 s.
    script += TapCells({{4, 4}, {3, 4}, {5, 4}, {6, 4}, {4, 3}, {4, 2}, {4, 6}}, 1.2f);
    script +=
        "wait 3\n"
        "expect-node DialogEnd\n"
        "dump " +
        endDump.string() +
        "\n"
        "tap-text Home\n"
        "wait 3\n"
        "expect-node StartView\n";

    const auto result = RunHeadless(script, dir, "--seed 7");
    ASSERT_EQ(result.status, 0) << result.output;
    const auto end = ReadDump(endDump);
    const std::string title = NodeText(end, "/DialogEnd/", "Title");
    const std::string middle = NodeText(end, "/DialogEnd/", "TxtMiddle");
    const std::pair<std::string, std::string> endings[] = {
        {"YOU WIN!", "YOU WIN"}, {"GAME OVER", "YOU LOSE"}, {"DRAW", "DRAW"}};
    bool known = false;
    for (const auto& ending : endings) known = known || (title == ending.first && middle == ending.second);
    EXPECT_TRUE(known) << "title \"" << title << "\", text \"" << middle << "\"";
    EXPECT_GE(MarksOnBoard(end), 9);
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

TEST(TicTacToeEndToEnd, WinningCampaignLevelOneUnlocksLevelTwo) {
    const auto dir = FreshDir("tictactoe-campaign");
    std::string script = kOpenGame;
    script +=
        "tap-text Campaign\n"
        "wait 1\n"
        "expect-text Level 1 of 50\n"
        "expect-node LevelMode/Levels/Content/Level_1/BgCurrent\n"
        "expect-node Level_1/TxtTitle\n"
        "expect-node Level_2/BgLocked\n"
        "expect-node Level_2/Lock\n"
        "expect-no-node Level_2/TxtTitle\n"
        "tap Level_2\n"
        "wait 0.3\n"
        "expect-text Complete the previous level to unlock this level!\n"
        "wait 2\n"
        "tap Level_1\n"
        "wait 2\n"
        "expect-no-node LevelMode\n"
        "expect-text Level 1\n"
        "expect-text Your turn\n";
    // Level 1 is 3x3 with three blocked cells, so only the right column can still make a line; the human
    // plays O first and with --seed 7 the medium computer, fooled by its decoys, lets these win.
    script += TapCells({{2, 2}, {2, 0}, {2, 1}}, 1.2f);
    script +=
        "wait 3\n"
        "expect-node DialogEnd\n"
        "expect-text YOU WIN!\n"
        "expect-node DialogEnd/Panel/BtnNext\n"
        "tap-text Next\n"
        "wait 2\n"
        "expect-no-node DialogEnd\n"
        "expect-text Level 2\n"
        "tap PlayPanel/BtnBack\n"
        "wait 1\n"
        "tap-text Campaign\n"
        "wait 1\n"
        "expect-text Level 2 of 50\n"
        "expect-node Level_1/BgNormal\n"
        "expect-node Level_2/BgCurrent\n"
        "expect-node Level_2/TxtTitle\n"
        "expect-no-node Level_2/Lock\n"
        "expect-node Level_3/Lock\n"
        "tap LevelMode/BtnBack\n"
        "wait 1\n"
        "tap StartPanel/BtnHome\n"
        "wait 3\n"
        "expect-node StartView\n";

    const auto result = RunHeadless(script, dir, "--seed 7");
    ASSERT_EQ(result.status, 0) << result.output;
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qb
