// 2048 end to end: the real app, headless, driven from the hub through a seeded game to its end and back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "app/tests/HeadlessRun.h"

namespace qb {
namespace {

using testing::FindNode;
using testing::FreshDir;
using testing::ReadDump;
using testing::ReadText;
using testing::RunHeadless;
using testing::TextOf;

int CountType(const nlohmann::json& dump, const std::string& type) {
    int count = 0;
    for (const auto& node : dump) count += node.value("type", "") == type ? 1 : 0;
    return count;
}

bool Overlaps(const nlohmann::json& a, const nlohmann::json& b) {
    const auto& ra = a["rect"];
    const auto& rb = b["rect"];
    return ra[0].get<float>() < rb[0].get<float>() + rb[2].get<float>() &&
           rb[0].get<float>() < ra[0].get<float>() + ra[2].get<float>() &&
           ra[1].get<float>() < rb[1].get<float>() + rb[3].get<float>() &&
           rb[1].get<float>() < ra[1].get<float>() + ra[3].get<float>();
}

// From start-up to the 2048 screen: the hub shows after about 3 to 7 seconds.
const char* kOpenGame =
    "wait 8\n"
    "expect-node StartView\n"
    "tap-text 2048\n"
    "wait 1.5\n"
    "expect-node Mini-2048/Board\n";

std::string SwipeCycles(int cycles) {
    std::string script;
    for (int i = 0; i < cycles; ++i) script += "swipe left\nswipe down\nswipe right\nswipe up\n";
    return script;
}

TEST(G2048EndToEnd, SeededGameEndsInTheEndDialogThenReplaysAndGoesHome) {
    const auto dir = FreshDir("g2048-game");
    const std::string script = std::string(kOpenGame) + SwipeCycles(400) +
                               "wait 1\n"
                               "expect-node DialogEnd\n"
                               "dump " +
                               (dir / "end.json").string() +
                               "\n"
                               "log " +
                               (dir / "end.log").string() +
                               "\n"
                               "tap DialogEnd/Panel/BtnReplay\n"
                               "wait 1\n"
                               "expect-no-node DialogEnd\n"
                               "key left\n"
                               "wait 0.5\n"
                               "dump " +
                               (dir / "replay.json").string() +
                               "\n"
                               "tap Mini-2048/GameFrame/TopBar/BtnBack\n"
                               "wait 3\n"
                               "expect-node StartView\n"
                               "expect-no-node Mini-2048/Board\n";
    const auto run = RunHeadless(script, dir, "--seed 7");
    ASSERT_EQ(run.status, 0) << run.output;

    std::smatch match;
    const std::string log = ReadText(dir / "end.log");
    ASSERT_TRUE(std::regex_search(log, match, std::regex(R"(\[G2048Scene\] game over, score (\d+))"))) << log;
    const std::string finalScore = match[1];
    EXPECT_GT(std::stoi(finalScore), 100);

    const auto end = ReadDump(dir / "end.json");
    // A game over from the player's side, over the losing picture, with the final and the best score.
    EXPECT_EQ(TextOf(end, "DialogEnd/Panel/Background/Title"), "GAME OVER");
    EXPECT_EQ(TextOf(end, "DialogEnd/Panel/TxtMiddle"), "New best! Score " + finalScore);
    EXPECT_FALSE(FindNode(end, "DialogEnd/Panel/Background/BadgeLose").is_null());
    // The final score stays on the board behind the dialog, clear of its card.
    EXPECT_EQ(TextOf(end, "ScoreCard/ScoreValue"), finalScore);
    EXPECT_EQ(TextOf(end, "BestCard/BestValue"), finalScore);
    ASSERT_FALSE(FindNode(end, "DialogEnd/Panel").is_null());
    EXPECT_FALSE(Overlaps(FindNode(end, "ScoreCard/ScoreValue"), FindNode(end, "DialogEnd/Panel")));
    EXPECT_EQ(CountType(end, "Tile"), 16);

    const auto replay = ReadDump(dir / "replay.json");
    EXPECT_EQ(TextOf(replay, "BestCard/BestValue"), finalScore);
    const int tiles = CountType(replay, "Tile");
    EXPECT_TRUE(tiles == 2 || tiles == 3) << tiles;  // a fresh game, and maybe the tile after one swipe
}

TEST(G2048EndToEnd, BackKeyPausesAndTheBackArrowLeavesForTheHub) {
    const auto dir = FreshDir("g2048-back");
    const auto run = RunHeadless(std::string(kOpenGame) + SwipeCycles(2) +
                                     "back\n"
                                     "wait 0.5\n"
                                     "expect-node DialogPause\n"
                                     "tap DialogPause/Panel/BtnContinue\n"
                                     "wait 0.5\n"
                                     "expect-no-node DialogPause\n"
                                     "expect-node Mini-2048/Board\n"
                                     "tap Mini-2048/GameFrame/TopBar/BtnBack\n"
                                     "wait 3\n"
                                     "expect-node StartView\n",
                                 dir, "--seed 7 --no-ads");
    ASSERT_EQ(run.status, 0) << run.output;
}

TEST(G2048EndToEnd, BestScoreSurvivesARestart) {
    const auto dir = FreshDir("g2048-best");
    const auto first = RunHeadless(
        std::string(kOpenGame) + SwipeCycles(12) + "wait 0.5\ndump " + (dir / "first.json").string() + "\n",
        dir, "--seed 11 --no-ads");
    ASSERT_EQ(first.status, 0) << first.output;
    const auto played = ReadDump(dir / "first.json");
    const std::string best = TextOf(played, "BestCard/BestValue");
    EXPECT_EQ(best, TextOf(played, "ScoreCard/ScoreValue"));  // a first game sets the best as it goes
    ASSERT_GT(std::stoi(best), 0);

    // A returning player may get an app-open ad before the hub; without ads the hub comes as on a first run.
    const auto second = RunHeadless(std::string(kOpenGame) + "dump " + (dir / "second.json").string() + "\n",
                                    dir, "--seed 12 --no-ads");
    ASSERT_EQ(second.status, 0) << second.output;
    const auto reopened = ReadDump(dir / "second.json");
    EXPECT_EQ(TextOf(reopened, "BestCard/BestValue"), best);
    EXPECT_EQ(TextOf(reopened, "ScoreCard/ScoreValue"), "0");
}

}  // namespace
}  // namespace qb
