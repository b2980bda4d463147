// Left-handed play through the real app: the same screens with the switch off and on, dumped, and the
// rectangles that should move compared; what has no reason to move stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/tests/HeadlessRun.h"

namespace qb {
namespace {

using testing::FindNode;
using testing::FreshDir;
using testing::ReadDump;
using testing::RunHeadless;

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float centreX() const { return x + w / 2; }
};

Box BoxOf(const nlohmann::json& dump, const std::string& suffix) {
    const nlohmann::json node = FindNode(dump, suffix);
    if (node.is_null()) {
        ADD_FAILURE() << "no " << suffix;
        return {};
    }
    return {node["rect"][0], node["rect"][1], node["rect"][2], node["rect"][3]};
}

// The piles of Solitaire's top row (stock, waste, foundations), left to right.
std::vector<Box> TopRow(const nlohmann::json& dump) {
    std::vector<Box> piles;
    for (const auto& node : dump)
        if (node["name"] == "Pile")
            piles.push_back({node["rect"][0], node["rect"][1], node["rect"][2], node["rect"][3]});
    if (piles.empty()) return piles;
    const float top =
        std::min_element(piles.begin(), piles.end(), [](const Box& a, const Box& b) { return a.y < b.y; })->y;
    std::erase_if(piles, [&](const Box& b) { return std::fabs(b.y - top) > 1; });
    std::sort(piles.begin(), piles.end(), [](const Box& a, const Box& b) { return a.x < b.x; });
    return piles;
}

struct Dumps {
    nlohmann::json solitaire, sudoku, carrom, blockPuzzleWide;
};

// The settings document of a new player, with the left-handed switch as given.
std::string Document(bool leftHanded) {
    return std::string(
               R"({"appSetting":{"vibrate":false,"targetedAbs":false,"sound":true,"rated":false,)"
               R"("music":true,"ratenumber":2,"volume":1.0,"resolution":1.0,"fps":60.0,"leftHanded":)") +
           (leftHanded ? "true" : "false") + R"(},"notifi_default":true,"timeplay":"","soundfavour":[]})";
}

Dumps Play(bool leftHanded) {
    const auto dir = FreshDir(leftHanded ? "left-handed" : "right-handed");
    const std::string set = std::string(QB_TOOL_EXE) + " prefs --data-dir " + dir.string() +
                            " set DataPlayer string '" + Document(leftHanded) + "' > /dev/null";
    EXPECT_EQ(std::system(set.c_str()), 0);
    const auto d = [&](const char* name) { return (dir / name).string(); };
    const std::string hub = "wait 8\nexpect-node StartView\n";
    const std::string home = "back\nwait 1\ntap-text Home\nwait 3\nexpect-node StartView\n";
    const auto phone = RunHeadless(hub +
                                       "tap-text Solitaire\nwait 2\ntap-text Klondike Draw 1\nwait 3\n"
                                       "tap-text Got it\nwait 1\ndump " +
                                       d("solitaire.json") + "\n" + home +
                                       "tap-text Sudoku\nwait 2\ntap-text Easy\nwait 5\n"
                                       "dump " +
                                       d("sudoku.json") + "\n" + home +
                                       // The computer shoots first; then the bottom slider is the player's.
                                       "tap-text Carrom\nwait 2\ntap-text Easy\ntap-text Play vs Computer\n"
                                       "wait 12\nexpect-node SliderPlayer1\ndump " +
                                       d("carrom.json") + "\nquit\n",
                                   dir, "--seed 7 --no-ads --size 540x960");
    EXPECT_EQ(phone.status, 0) << phone.output;
    const auto wide = RunHeadless(hub +
                                      "tap-text Block Puzzle\nwait 1.5\nexpect-node Mini-BlockPuzzle/Board\n"
                                      "dump " +
                                      d("block.json") + "\nquit\n",
                                  dir, "--seed 7 --no-ads --size 1920x1080");
    EXPECT_EQ(wide.status, 0) << wide.output;
    return {ReadDump(d("solitaire.json")), ReadDump(d("sudoku.json")), ReadDump(d("carrom.json")),
            ReadDump(d("block.json"))};
}

TEST(LeftHandedEndToEnd, TheThumbsControlsMoveLeftAndNothingElseDoes) {
    const Dumps right = Play(false), left = Play(true);

    // Solitaire (Klondike): the stock from the right end of the top row to the left end, the foundations
    // mirrored to the other side; the waste stays beside the stock, fanning rightwards.
    const std::vector<Box> rowR = TopRow(right.solitaire), rowL = TopRow(left.solitaire);
    ASSERT_EQ(rowR.size(), 6u);
    ASSERT_EQ(rowL.size(), rowR.size());
    auto mirrored = [](const Box& b) { return 1080 - b.x - b.w; };
    EXPECT_NEAR(rowL.front().x, mirrored(rowR.back()), 1.5f);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(rowL[5 - i].x, mirrored(rowR[i]), 1.5f) << i;

    // Sudoku and Carrom: each rectangle where the table puts it, off and on.
    const struct {
        const char* what;
        const nlohmann::json *off, *on;
        std::string node, mirrorOf;  // on: at mirrorOf's place when off ("" = in place)
        float shiftLeft;             // or: at least this far left of where it was
    } cases[] = {
        {"Sudoku Undo", &right.sudoku, &left.sudoku, "ActionBar/BtnUndoTool", "ActionBar/BtnHintTool", 0},
        {"Sudoku Hint", &right.sudoku, &left.sudoku, "ActionBar/BtnHintTool", "ActionBar/BtnUndoTool", 0},
        {"Sudoku Erase", &right.sudoku, &left.sudoku, "ActionBar/BtnEraseTool", "ActionBar/BtnNotesTool", 0},
        {"Sudoku key 1", &right.sudoku, &left.sudoku, "NumberPad/Num_1", "", 0},
        {"Sudoku board", &right.sudoku, &left.sudoku, "GameScreen/Board", "", 0},
        {"Carrom slider", &right.carrom, &left.carrom, "SliderPlayer1", "", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Box on = BoxOf(*c.on, c.node);
        const Box was = BoxOf(*c.off, c.mirrorOf.empty() ? c.node : c.mirrorOf);
        EXPECT_NEAR(on.y, was.y, 1);
        EXPECT_NEAR(on.w, was.w, 1);
        if (c.shiftLeft > 0)
            EXPECT_LT(on.centreX(), was.centreX() - c.shiftLeft);
        else
            EXPECT_NEAR(on.x, was.x, 1);
    }

    // Block Puzzle on a wide screen: the column of slots beside the board changes sides.
    const Box boardR = BoxOf(right.blockPuzzleWide, "Mini-BlockPuzzle/Board"),
              boardL = BoxOf(left.blockPuzzleWide, "Mini-BlockPuzzle/Board");
    for (const char* slot : {"Offer1", "Offer2", "Offer3"}) {
        SCOPED_TRACE(slot);
        EXPECT_GT(BoxOf(right.blockPuzzleWide, slot).x, boardR.x + boardR.w);
        EXPECT_LT(BoxOf(left.blockPuzzleWide, slot).x + BoxOf(left.blockPuzzleWide, slot).w, boardL.x);
    }
}

TEST(LeftHandedEndToEnd, TheSettingsSwitchAppliesAtOnceAndAgainAtTheNextStart) {
    const auto dir = FreshDir("left-handed-switch");
    const auto d = [&](const char* name) { return (dir / name).string(); };
    const std::string hub = "wait 8\nexpect-node StartView\n";
    const std::string sudoku = "tap-text Sudoku\nwait 2\ntap-text Easy\nwait 5\n";
    const auto fresh = FreshDir("left-handed-before");
    auto before = RunHeadless(hub + sudoku + "dump " + (fresh / "before.json").string() + "\nquit\n", fresh,
                              "--seed 7 --no-ads --size 540x960");
    ASSERT_EQ(before.status, 0) << before.output;
    // The switch sits in the Play group, a swipe down the list.
    auto first = RunHeadless(hub +
                                 "tap BtnSetting\nwait 1\ndrag 540 1500 540 900 0.3\nwait 1\n"
                                 "tap Panel/BtnLeftHanded\ntap Panel/BtnExit\nwait 1\n" +
                                 sudoku + "dump " + d("switched.json") + "\nquit\n",
                             dir, "--seed 7 --no-ads --size 540x960");
    ASSERT_EQ(first.status, 0) << first.output;
    // At the next start the game left in progress is continued.
    auto second = RunHeadless(
        hub + "tap-text Sudoku\nwait 2\ntap-text Continue\nwait 3\ndump " + d("restarted.json") + "\nquit\n",
        dir, "--seed 7 --no-ads --size 540x960");
    ASSERT_EQ(second.status, 0) << second.output;
    const nlohmann::json right = ReadDump(fresh / "before.json");
    for (const char* file : {"switched.json", "restarted.json"}) {
        SCOPED_TRACE(file);
        const nlohmann::json left = ReadDump(d(file));
        EXPECT_NEAR(BoxOf(left, "ActionBar/BtnUndoTool").x, BoxOf(right, "ActionBar/BtnHintTool").x, 1);
        EXPECT_NEAR(BoxOf(left, "ActionBar/BtnHintTool").x, BoxOf(right, "ActionBar/BtnUndoTool").x, 1);
    }
}

}  // namespace
}  // namespace qb
