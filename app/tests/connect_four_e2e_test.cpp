// Connect Four end to end in the real executable: the end card's title, line and picture for a two-player
// win, a loss and a win against the computer and a draw; Replay without the menu; the back key and arrow.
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

// The end card's title, line and picture, from a dump.
struct EndCard {
    std::string title, line;
    bool win, draw, lose;
};

EndCard ReadEndCard(const std::filesystem::path& dump) {
    const auto tree = testing::ReadDump(dump);
    return {testing::TextOf(tree, "DialogEnd/Panel/Background/Title"),
            testing::TextOf(tree, "DialogEnd/Panel/TxtMiddle"),
            !testing::FindNode(tree, "Background/BadgeWin").is_null(),
            !testing::FindNode(tree, "Background/BadgeDraw").is_null(),
            !testing::FindNode(tree, "Background/BadgeLose").is_null()};
}

TEST(ConnectFourEndToEnd, TwoPlayerWinReplayBackKeyAComputerGameLostReplayAndHome) {
    const auto dir = FreshDir("connect-four");
    const auto turnDump = dir / "second-turn.json";
    const auto twoPlayers = dir / "two-players-end.json";
    const auto computerEnd = dir / "computer-end.json";
    const auto replayed = dir / "computer-replay.json";
    std::string script =
        "wait 8\n"
        "expect-node StartView\n"
        "tap-text Connect Four\n"
        "wait 2\n"
        "expect-node Mini-ConnectFour/Menu\n"
        "expect-no-node TopBar/BtnPause\n"
        "tap-text Two Players\n"
        "wait 1\n"
        "expect-no-node Mini-ConnectFour/Menu\n";
    // Player 1 lines up the bottom row while player 2 stacks on top of it.
    const int moves[] = {0, 0, 1, 1, 2, 2, 3};
    for (int i = 0; i < 7; ++i) {
        script += TapColumn(moves[i]) + "wait 1.5\n";
        if (i == 0) script += "dump " + turnDump.string() + "\n";
    }
    script +=
        "wait 1\n"
        "dump " +
        twoPlayers.string() +
        "\n"
        // Replay: the same two-player game again at once, not the menu.
        "tap-text Replay\n"
        "wait 1\n"
        "expect-no-node DialogEnd\n"
        "expect-no-node Mini-ConnectFour/Menu\n"
        "expect-text Player 1's turn\n"
        // The back key pauses a game; Continue goes on.
        "back\n"
        "wait 0.5\n"
        "expect-node DialogPause\n"
        "tap DialogPause/Panel/BtnContinue\n"
        "wait 0.5\n"
        "expect-no-node DialogPause\n"
        // The back arrow goes one level up, to the menu.
        "tap TopBar/BtnBack\n"
        "wait 0.5\n"
        "expect-node Mini-ConnectFour/Menu\n"
        "tap-text Play vs Computer\n"
        "wait 1\n"
        "expect-node DialogDifficulty\n"
        "expect-text Medium\n"
        "tap-text Select\n"
        "wait 2\n";
    // The player keeps to the edge columns; the computer lines up four long before the board is full.
    for (int round = 0; round < 6; ++round)
        for (int column : {6, 6, 5}) script += TapColumn(column) + "wait 2\n";
    script +=
        "wait 1\n"
        "expect-node DialogEnd\n"
        "dump " +
        computerEnd.string() +
        "\n"
        "tap-text Replay\n"
        "wait 2\n"
        "expect-no-node DialogEnd\n"
        "expect-no-node Mini-ConnectFour/Menu\n"
        "dump " +
        replayed.string() +
        "\n"
        "back\n"
        "wait 0.5\n"
        "tap DialogPause/Panel/BtnHome\n"
        "wait 3\n"
        "expect-node StartView\n"
        "expect-no-node Mini-ConnectFour/Menu\n";

    const auto result = RunHeadless(script, dir, "--seed 7 --no-ads");
    ASSERT_EQ(result.status, 0) << result.output;

    EXPECT_EQ(NodeText(turnDump, "/GameFrame/", "Status"), "Player 2's turn");
    // Two people: the seat that won, never "you", over the winning picture.
    const EndCard two = ReadEndCard(twoPlayers);
    EXPECT_EQ(two.title, "PLAYER 1 WINS");
    EXPECT_EQ(two.line, "Player 1 lined up four in 4 moves");
    EXPECT_TRUE(two.win && !two.draw && !two.lose);
    // Against the computer a loss reads as one, over the losing picture.
    const EndCard lost = ReadEndCard(computerEnd);
    EXPECT_EQ(lost.title, "GAME OVER");
    EXPECT_EQ(lost.line.rfind("The Computer lined up four in ", 0), 0u) << lost.line;
    EXPECT_TRUE(lost.lose && !lost.win && !lost.draw);
    // Replay kept the computer and its strength.
    EXPECT_EQ(NodeText(replayed, "/PlayerTwo/", "Title"), "Computer");
    EXPECT_NE(NodeText(replayed, "/PlayerTwo/", "Subtitle").find("Medium"), std::string::npos);
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

TEST(ConnectFourEndToEnd, AgainstTheEasyComputerAColumnOfFourWins) {
    const auto dir = FreshDir("connect-four-win");
    const auto endDump = dir / "win-end.json";
    std::string script =
        "wait 8\n"
        "tap-text Connect Four\n"
        "wait 2\n"
        "tap-text Play vs Computer\n"
        "wait 1\n"
        "drag 540 1020 270 1020 0.3\n"  // the strength slider to its left end
        "wait 0.3\n"
        "expect-text EASY\n"
        "tap-text Select\n"
        "wait 2\n";
    // The middle column again and again; the easy computer does not block it (--seed 7).
    for (int i = 0; i < 6; ++i) script += TapColumn(3) + "wait 2\n";
    script += "wait 1\nexpect-node DialogEnd\ndump " + endDump.string() + "\n";
    const auto result = RunHeadless(script, dir, "--seed 7 --no-ads");
    ASSERT_EQ(result.status, 0) << result.output;
    const EndCard won = ReadEndCard(endDump);
    EXPECT_EQ(won.title, "YOU WIN!");
    EXPECT_EQ(won.line, "You lined up four in 4 moves");
    EXPECT_TRUE(won.win && !won.draw && !won.lose);
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

TEST(ConnectFourEndToEnd, TwoPlayersFillTheBoardWithoutALineForOneDrawCard) {
    const auto dir = FreshDir("connect-four-draw");
    const auto endDump = dir / "draw-end.json";
    std::string script =
        "wait 8\n"
        "tap-text Connect Four\n"
        "wait 2\n"
        "tap-text Two Players\n"
        "wait 1\n";
    // A full board, turn by turn, on which neither side ever has four in a row.
    const int moves[] = {2, 5, 2, 3, 5, 2, 3, 3, 0, 0, 2, 3, 2, 3, 6, 1, 2, 0, 3, 6, 1,
                         6, 0, 4, 0, 4, 1, 0, 4, 4, 6, 6, 4, 6, 5, 5, 4, 1, 1, 1, 5, 5};
    for (int column : moves) script += TapColumn(column) + "wait 1.2\n";
    script += "wait 1.5\nexpect-node DialogEnd\ndump " + endDump.string() + "\n";
    const auto result = RunHeadless(script, dir, "--seed 7 --no-ads");
    ASSERT_EQ(result.status, 0) << result.output;
    const EndCard draw = ReadEndCard(endDump);
    EXPECT_EQ(draw.title, "DRAW");  // once: the line says what happened
    EXPECT_EQ(draw.line, "The board is full, no four in a row");
    EXPECT_TRUE(draw.draw && !draw.win && !draw.lose);
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qb
