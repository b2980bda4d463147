// Tic-tac-toe end to end in the real executable: the end card's title, line and picture for a two-player
// win, a draw, a loss to the hard computer and a campaign win; Replay keeping board, mode and strength; the
// back key pausing a game; and back from a campaign level to the level map.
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

struct EndCard {
    std::string title, line, badge;
};

EndCard ReadEndCard(const nlohmann::json& tree) {
    EndCard card{NodeText(tree, "/DialogEnd/", "Title"), NodeText(tree, "/DialogEnd/", "TxtMiddle"), ""};
    for (const char* badge : {"BadgeWin", "BadgeDraw", "BadgeLose"})
        if (!testing::FindNode(tree, std::string("DialogEnd/Panel/Background/") + badge).is_null())
            card.badge = badge;
    return card;
}

int MarksOnBoard(const nlohmann::json& tree) {
    int marks = 0;
    for (const auto& node : tree) {
        const std::string name = node["name"];
        if (name.rfind("Cell_", 0) == 0 && !std::string(node["text"]).empty()) ++marks;
    }
    return marks;
}

TEST(TicTacToeEndToEnd, TwoPlayerWinThenReplayBackKeyAndBackToTheHub) {
    const auto dir = FreshDir("tictactoe-two");
    const auto turnDump = dir / "second-turn.json";
    const auto endDump = dir / "end.json";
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
        // Without an ad to pay for it, Undo says so instead of offering a press.
        "expect-text No ad available\n"
        "wait 0.6\n"
        "expect-no-node DialogEnd\n"  // the full line has its moment first
        "wait 2\n"
        "expect-node DialogEnd\n"
        "dump " +
        endDump.string() +
        "\n"
        "tap-text Replay\n"
        "wait 2\n"
        "expect-no-node DialogEnd\n"
        "expect-no-node PlayPanel/Board/WinningLine\n"
        "expect-text Player 1's turn\n"
        "dump " +
        replayDump.string() +
        "\n"
        // The back key pauses a game; Continue goes on.
        "back\n"
        "wait 0.5\n"
        "expect-node DialogPause\n"
        "tap DialogPause/Panel/BtnContinue\n"
        "wait 0.5\n"
        "expect-no-node DialogPause\n"
        "tap TopBar/BtnBack\n"
        "wait 1\n"
        "expect-node StartPanel/BtnTwoPlayers\n"
        "back\n"
        "wait 3\n"
        "expect-node StartView\n"
        "expect-no-node Mini-TicTacToe/StartPanel\n";

    const auto result = RunHeadless(script, dir, "--seed 7 --no-ads");
    ASSERT_EQ(result.status, 0) << result.output;
    // Two people: the seat that won, never "you".
    const EndCard end = ReadEndCard(ReadDump(endDump));
    EXPECT_EQ(end.title, "PLAYER 1 WINS");
    EXPECT_EQ(end.line, "Player 1 lined up 3 on the 3x3 board");
    EXPECT_EQ(end.badge, "BadgeWin");
    const auto turn = ReadDump(turnDump);
    EXPECT_EQ(NodeText(turn, "/GameFrame/", "Status"), "Player 2's turn");
    EXPECT_EQ(NodeText(turn, "/Cells/", "Cell_0_0").size(), 1u);
    EXPECT_EQ(MarksOnBoard(ReadDump(replayDump)), 0);
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

TEST(TicTacToeEndToEnd, ATwoPlayerDrawSaysDrawOnceOnItsOwnPicture) {
    const auto dir = FreshDir("tictactoe-draw");
    const auto endDump = dir / "end.json";
    std::string script = kOpenGame;
    script += "tap-text Two Players\nwait 1\n";
    script += TapCells({{1, 1}, {0, 0}, {2, 2}, {0, 2}, {0, 1}, {2, 1}, {1, 0}, {1, 2}, {2, 0}}, 0.3f);
    script += "wait 1.5\nexpect-node DialogEnd\ndump " + endDump.string() + "\n";
    const auto result = RunHeadless(script, dir, "--seed 7 --no-ads");
    ASSERT_EQ(result.status, 0) << result.output;
    const EndCard end = ReadEndCard(ReadDump(endDump));
    EXPECT_EQ(end.title, "DRAW");
    EXPECT_EQ(end.line, "The 3x3 board is full, no line of 3");
    EXPECT_EQ(end.badge, "BadgeDraw");
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

TEST(TicTacToeEndToEnd, AGameAgainstTheSeededComputerOnNineByNineEndsAndReplaysTheSame) {
    const auto dir = FreshDir("tictactoe-ai");
    const auto endDump = dir / "end.json";
    const auto replayDump = dir / "replay.json";
    std::string script = kOpenGame;
    script +=
        "tap StartPanel/ScrollType/BtnRight\n"
        "wait 0.3\n"
        "tap StartPanel/ScrollType/BtnRight\n"
        "wait 0.5\n"
        "expect-text 9x9\n"
        "tap-text Play vs Computer\n"
        "wait 1\n"
        "expect-node DialogDifficulty\n"
        "tap-text Select\n"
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
        // Replay: the same board against the same computer, without the start panel or the strength.
        "tap-text Replay\n"
        "wait 2\n"
        "expect-no-node DialogEnd\n"
        "expect-no-node DialogDifficulty\n"
        "expect-no-node Mini-TicTacToe/StartPanel\n"
        "expect-text 9x9\n"
        "dump " +
        replayDump.string() +
        "\n"
        "back\n"
        "wait 0.5\n"
        "tap DialogPause/Panel/BtnHome\n"
        "wait 3\n"
        "expect-node StartView\n";

    const auto result = RunHeadless(script, dir, "--seed 7 --no-ads");
    ASSERT_EQ(result.status, 0) << result.output;
    const auto end = ReadDump(endDump);
    const EndCard card = ReadEndCard(end);
    const EndCard endings[] = {{"YOU WIN!", "You lined up 5 on the 9x9 board", "BadgeWin"},
                               {"GAME OVER", "The Computer lined up 5 on the 9x9 board", "BadgeLose"},
                               {"DRAW", "The 9x9 board is full, no line of 5", "BadgeDraw"}};
    bool known = false;
    for (const EndCard& e : endings)
        known = known || (card.title == e.title && card.line == e.line && card.badge == e.badge);
    EXPECT_TRUE(known) << "title \"" << card.title << "\", text \"" << card.line << "\", " << card.badge;
    EXPECT_GE(MarksOnBoard(end), 9);
    EXPECT_LE(MarksOnBoard(ReadDump(replayDump)),
              1);  // a fresh board, perhaps with the computer's first mark
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

TEST(TicTacToeEndToEnd, ALossToTheHardComputerReadsAsOneOnTheLosingPicture) {
    const auto dir = FreshDir("tictactoe-loss");
    const auto endDump = dir / "end.json";
    std::string script = kOpenGame;
    script +=
        "tap-text Play vs Computer\n"
        "wait 1\n"
        "drag 540 1020 628 1020 0.3\n"  // the strength slider to Hard, the third of its four stops
        "wait 0.3\n"
        "expect-text Hard\n"
        "tap-text Select\n"
        "wait 2\n";
    // The human takes the first free cell row by row (a taken cell ignores the tap); --seed 7 loses.
    script += TapCells({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, 1.2f);
    script += "wait 3\nexpect-node DialogEnd\ndump " + endDump.string() + "\n";
    const auto result = RunHeadless(script, dir, "--seed 7 --no-ads");
    ASSERT_EQ(result.status, 0) << result.output;
    const EndCard end = ReadEndCard(ReadDump(endDump));
    EXPECT_EQ(end.title, "GAME OVER");
    EXPECT_EQ(end.line, "The Computer lined up 3 on the 3x3 board");
    EXPECT_EQ(end.badge, "BadgeLose");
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
    // Level 1 is 3x3 with three blocked cells, so only the bottom row and the middle column can still make
    // a line; the human plays O first, and with --seed 7 the medium computer, fooled by its decoys, lets
    // these complete the row.
    script += TapCells({{2, 0}, {0, 0}, {1, 0}}, 1.2f);
    script +=
        "wait 3\n"
        "expect-node DialogEnd\n"
        "expect-text YOU WIN!\n"
        "expect-text Level 1: you lined up 3 on the 3x3 board\n"
        "expect-node DialogEnd/Panel/Background/BadgeWin\n"
        "expect-node DialogEnd/Panel/BtnNext\n"
        "tap-text Next\n"
        "wait 2\n"
        "expect-no-node DialogEnd\n"
        "expect-text Level 2\n"
        // Back from a campaign level is the level map.
        "tap TopBar/BtnBack\n"
        "wait 1\n"
        "expect-node LevelMode\n"
        "expect-text Level 2 of 50\n"
        "expect-node Level_1/BgNormal\n"
        "expect-node Level_2/BgCurrent\n"
        "expect-node Level_2/TxtTitle\n"
        "expect-no-node Level_2/Lock\n"
        "expect-node Level_3/Lock\n"
        "tap TopBar/BtnBack\n"
        "wait 1\n"
        "tap TopBar/BtnBack\n"
        "wait 3\n"
        "expect-node StartView\n";

    const auto result = RunHeadless(script, dir, "--seed 7");
    ASSERT_EQ(result.status, 0) << result.output;
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qb
