// Resuming a game end to end: a first run plays a few moves and quits; a second run with the same data
// folder is offered the game, continues it and shows the same position. A damaged save is refused with a
// warning line, and the game starts fresh without the offer.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/HeadlessRun.h"
#include "games/carrom/ui/BoardLayout.h"
#include "games/carrom/ui/CarromScene.h"
#include "games/connect_four/ui/BoardLayout.h"
#include "games/connect_four/ui/ConnectFourScene.h"

namespace qb {
namespace {

using testing::FindNode;
using testing::FreshDir;
using testing::ReadDump;
using testing::RunHeadless;
using testing::TextOf;

const char* kFirstStart = "wait 8\nexpect-node StartView\n";
// A returning player gets an app-open ad first; the hub loads once it is closed.
const char* kReturningStart =
    "wait 6\nexpect-node AdScreen\nwait 6\ntap AdClose\nwait 3\nexpect-node StartView\n";
const char* kOffer = "DialogConfirm/Panel/Title";

// What must be the same after the restart: the text and place of every node the filter keeps.
using Position = std::function<bool(const nlohmann::json& node)>;

std::vector<std::string> PositionOf(const nlohmann::json& dump, const Position& keep) {
    std::vector<std::string> out;
    for (const auto& node : dump) {
        if (!keep(node)) continue;
        const auto& r = node["rect"];
        out.push_back(node.value("path", "") + " '" + node.value("text", "") + "' " +
                      std::to_string(static_cast<int>(r[0].get<float>())) + "," +
                      std::to_string(static_cast<int>(r[1].get<float>())));
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool OfType(const nlohmann::json& node, const char* type) {
    return node.value("type", "") == type;
}

bool PathHas(const nlohmann::json& node, const char* part) {
    return node.value("path", "").find(part) != std::string::npos;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Taps above a Connect Four column of the default 1080 x 1920 canvas, where the held piece hovers.
std::string DropInColumn(int column) {
    const auto layout = connect_four::BoardLayout::Compute(
        {1080, 1920}, {0, connect_four::ConnectFourScene::kBannerReserve}, 7, 6);
    const Vec2 p = layout.HeldCentre(column);
    return "tapat " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nwait 1.5\n";
}

// Against the computer: the person rolls and moves the first token the die allows, a few times, and the
// run stops when the person's roll is due again (the moment a Ludo game saves by itself).
std::string LudoTurns(int turns) {
    std::string script = "tap-text Play vs Computer\nwait 1.5\n";
    for (int i = 0; i < turns; ++i)
        script +=
            "wait-text 30 Your turn \xC2\xB7 Click the die\ntap Dice\nwait 0.8\ntap TokenBlue0\ntap "
            "TokenBlue1\ntap TokenBlue2\ntap TokenBlue3\nwait 1\n";
    return script + "wait-text 30 Your turn \xC2\xB7 Click the die\n";
}

// Player 1's striker pulled along its baseline into a corner pocket, on the default 1080 x 1920 canvas.
std::string CarromFoulShot() {
    using namespace carrom;
    const auto layout = carrom::BoardLayout::Compute({1080, 1920}, {0, CarromScene::kBannerReserve});
    const Vec2 striker{0, BoardSpec::kBaselineY};
    const Vec2 pocket = CarromBoard::Pockets()[3];
    const Vec2 dir = (pocket - striker) / (pocket - striker).Length();
    const Vec2 from = layout.ToCanvas(striker), to = layout.ToCanvas(striker - dir * 1.6f),
               mid = layout.ToCanvas(striker - dir * 0.8f);
    auto at = [](Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; };
    return "press " + at(from) + "move " + at(mid) + "move " + at(to) + "release " + at(to) + "wait 6\n";
}

struct ResumeCase {
    const char* game;
    const char* open;           // from the hub to the game's first screen
    std::string play;           // from there: start a game and make a few moves
    const char* saveFile;       // in the data folder
    const char* offerLine;      // the offer's line
    const char* afterContinue;  // waits for the continued game to settle
    Position position;
    std::vector<std::string> changing;  // save members that may differ after the restart (clocks)
};

const std::vector<ResumeCase>& Cases() {
    static const std::vector<ResumeCase> cases = {
        {"g2048",
         "tap-text 2048\nwait 1.5\nexpect-node Mini-2048/Board\n",
         "swipe left\nswipe down\nswipe right\nwait 0.5\n",
         "SaveFiles/g2048_game.json",
         "Continue your game of 2048? Score ",
         "wait 1\n",
         [](const nlohmann::json& n) { return OfType(n, "Tile") || PathHas(n, "ScoreValue"); },
         {}},
        {"connect_four",
         "tap-text Connect Four\nwait 2\nexpect-node Mini-ConnectFour/Menu\n",
         "tap-text Two Players\nwait 1\n" + DropInColumn(0) + DropInColumn(3) + DropInColumn(3),
         "SaveFiles/connect_four_game.json",
         "Continue your game of Connect Four? Two players, 3 moves.",
         "wait 1\nexpect-no-node Mini-ConnectFour/Menu\n",
         [](const nlohmann::json& n) { return PathHas(n, "GameFrame/Status"); },
         {}},
        // A campaign level in progress: level 1 is 3x3; the human's O and the computer's answer.
        {"tictactoe",
         "tap-text Tic Tac Toe\nwait 2\nexpect-node Mini-TicTacToe/StartPanel\n",
         "tap-text Campaign\nwait 1\ntap Level_1\nwait 2\nexpect-text Level 1\ntap Cell_2_0\nwait 1.5\n",
         "SaveFiles/tictactoe_game.json",
         "Continue your game of Tic Tac Toe? Level 1 on the 3x3 board, 2 marks.",
         "wait 1\nexpect-text Level 1\nexpect-text Your turn\n",
         [](const nlohmann::json& n) { return PathHas(n, "/Cells/Cell_") && !n.value("text", "").empty(); },
         {}},
        {"checkers",
         "tap-text Checkers\nwait 2\nexpect-node Mini-CheckersMenu\n",
         "tap BtnTwoPlayers\nwait 3\ntap Tile_2_2\ntap Tile_3_3\nwait 1.5\ntap Tile_5_5\ntap Tile_4_4\nwait "
         "1.5\n",
         "SaveFiles/checkers_game.json",
         "Continue your game of Checkers? Two players, 8 x 8, 00:0",
         "wait 3\nexpect-node Mini-Checkers/GameFrame/TopBar/TxtTimer\n",
         [](const nlohmann::json& n) {
             return PathHas(n, "/CountWhite") || PathHas(n, "/CountBlack") ||
                    PathHas(n, "BannerArea/TurnBanner");
         },
         {"seconds"}},
        {"ludo",
         "tap-text Ludo\nwait 2\nexpect-node Mini-Ludo/MenuLudo\n",
         LudoTurns(3),
         "SaveFiles/ludo_game.json",
         "Continue your game of Ludo? You against 1 computer, turn ",
         "wait-text 5 Your turn \xC2\xB7 Click the die\n",
         [](const nlohmann::json& n) { return PathHas(n, "Board/Token") || PathHas(n, "TxtStatus"); },
         {}},
        // Against the computer: player 1 fouls until the computer has shot too; saved between shots.
        {"carrom",
         "tap-text Carrom\nwait 2\nexpect-node BtnComputer\n",
         "tap-text Play vs Computer\nwait 1\n" + CarromFoulShot() + CarromFoulShot() + CarromFoulShot(),
         "SaveFiles/carrom_game.json",
         "Continue your game of Carrom? Against the Computer (",
         "wait 1\n",
         [](const nlohmann::json& n) { return PathHas(n, "/TxtCoins") || PathHas(n, "/TxtName"); },
         {}},
    };
    return cases;
}

TEST(ResumeEndToEnd, AGameInProgressIsOfferedAfterARestartAndContinuesWhereItWas) {
    for (const ResumeCase& c : Cases()) {
        SCOPED_TRACE(c.game);
        const auto dir = FreshDir(std::string("resume-") + c.game);
        const auto before = dir / "before.json", offer = dir / "offer.json", after = dir / "after.json";
        auto run = RunHeadless(
            std::string(kFirstStart) + c.open + c.play + "dump " + before.string() + "\nquit\n", dir);
        ASSERT_EQ(run.status, 0) << run.output;
        ASSERT_TRUE(std::filesystem::exists(dir / c.saveFile));
        const auto firstSave = nlohmann::json::parse(ReadFile(dir / c.saveFile));

        run = RunHeadless(std::string(kReturningStart) + c.open + "wait 0.5\nexpect-node " + kOffer +
                              "\ndump " + offer.string() + "\ntap DialogConfirm/Panel/BtnYes\n" +
                              c.afterContinue + "dump " + after.string() + "\nquit\n",
                          dir);
        ASSERT_EQ(run.status, 0) << run.output;
        const auto offered = ReadDump(offer);
        EXPECT_EQ(TextOf(offered, kOffer), "Welcome back");
        EXPECT_EQ(TextOf(offered, "DialogConfirm/Panel/Line").rfind(c.offerLine, 0), 0u)
            << TextOf(offered, "DialogConfirm/Panel/Line");
        const auto position = PositionOf(ReadDump(before), c.position);
        EXPECT_FALSE(position.empty());
        EXPECT_EQ(PositionOf(ReadDump(after), c.position), position);
        // Continued and quit at once: the same game is saved again.
        auto secondSave = nlohmann::json::parse(ReadFile(dir / c.saveFile));
        auto expected = firstSave;
        for (const std::string& key : c.changing) {
            secondSave.erase(key);
            expected.erase(key);
        }
        EXPECT_EQ(secondSave, expected);
    }
}

TEST(ResumeEndToEnd, ADamagedSaveIsRefusedWithAWarningAndAFreshGame) {
    for (const ResumeCase& c : Cases()) {
        SCOPED_TRACE(c.game);
        const auto dir = FreshDir(std::string("resume-damaged-") + c.game);
        std::filesystem::create_directories((dir / c.saveFile).parent_path());
        std::ofstream(dir / c.saveFile) << "{\"version\":1,\"half";
        const auto log = dir / "run.log";
        const auto run = RunHeadless(std::string(kFirstStart) + c.open + "wait 0.5\nexpect-no-node " +
                                         kOffer + "\nlog " + log.string() + "\nquit\n",
                                     dir);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string lines = ReadFile(log);
        EXPECT_NE(lines.find(std::string("the saved game ") + c.saveFile + " is damaged (not valid JSON)"),
                  std::string::npos)
            << lines;
        // Kept on disk: the player has not made a move yet.
        EXPECT_TRUE(std::filesystem::exists(dir / c.saveFile));
    }
}

}  // namespace
}  // namespace qb
