// Block Fit end to end in the real executable: hub, a pack, a square level half solved by dragging, a
// restart that brings the half-solved board back, the rest dragged into place and the completion popup;
// a triangle level with a hint paid for by a rewarded ad; a hexagon level; back to the hub.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/tests/HeadlessRun.h"
#include "games/block_fit/GridGeometry.h"
#include "games/block_fit/PackInfo.h"
#include "games/block_fit/ui/BlockFitScene.h"
#include "games/block_fit/ui/PlayLayout.h"

namespace qb {
namespace {

using namespace block_fit;
using testing::FreshDir;
using testing::ReadDump;
using testing::RunHeadless;
using testing::TextOf;

// The hub list is dragged up first: with many games the tile is below the fold.
const char* kOpen =
    "drag 540 1500 540 300 0.5\nwait 0.5\ntap-text Block Fit\nwait 2\nexpect-node Mini-BlockFit/PackList\n";
const char* kFirstStart = "wait 8\nexpect-node StartView\n";
// A returning player gets an app-open ad first; ads are then switched off so that no interstitial
// interrupts the script, and on again only for the hint.
const char* kReturningStart =
    "wait 6\nexpect-node AdScreen\nwait 6\ntap AdClose\nwait 3\nexpect-node StartView\nads off\n";

const PackInfo& Pack(const std::vector<BundleInfo>& bundles, const std::string& id) {
    for (const auto& b : bundles)
        for (const auto& p : b.packInfos)
            if (p.packId == id) return p;
    throw std::runtime_error("no pack " + id);
}

// Drags shapes [from, to) of a level from their tray slots to their solution positions, as a player
// would: pressed on the shape's first cell, released over the board cell that cell belongs on.
std::string DragShapes(const LevelData& level, int from, int to) {
    const PlayLayout layout = PlayLayout::Compute({1080, 1920}, 0, BlockFitScene::kBannerReserve, level);
    const GridGeometry g(level);
    std::ostringstream script;
    for (int i = from; i < to && i < static_cast<int>(level.shapes().size()); ++i) {
        const Shape& shape = level.shapes()[i];
        const Vec2 a = layout.TrayPoint(i, g.Center(shape.Anchor()));
        const Vec2 b = layout.CellCenter(g, shape.Anchor());
        script << "drag " << a.x << " " << a.y << " " << b.x << " " << b.y << " 0.4\nwait 0.3\n";
    }
    return script.str();
}

std::string Placed(int placed, int total, int hints) {
    return std::to_string(placed) + " of " + std::to_string(total) + " placed, " + std::to_string(hints) +
           (hints == 1 ? " hint" : " hints");
}

TEST(BlockFitEndToEnd, DragsLevelsOfEachGridToCompletionAndResumesAHalfSolvedBoard) {
    const auto bundles = PackContent::LoadBundles();
    const LevelData& square = Pack(bundles, "square_1").levels()[0];
    const LevelData& triangle = Pack(bundles, "triangle_1").levels()[0];
    const LevelData& hexagon = Pack(bundles, "hexagon_1").levels()[0];
    const int squareShapes = static_cast<int>(square.shapes().size());
    const int half = squareShapes / 2;
    ASSERT_GE(half, 1);

    const auto dir = FreshDir("block-fit");
    auto file = [&](const char* name) { return (dir / name).string(); };

    // First run: half of the square level, then quit.
    const std::string first = std::string(kFirstStart) + kOpen +
                              "tap-text Square Starter\nwait 1\nexpect-node LevelList\n"
                              "tap Level_1\nwait 1\nexpect-node GameScreen/PlayArea\nexpect-text Level 1\n" +
                              DragShapes(square, 0, half) + "dump " + file("half.json") + "\nquit\n";
    const auto run1 = RunHeadless(first, dir, "--seed 7 --no-ads");
    ASSERT_EQ(run1.status, 0) << run1.output;
    EXPECT_EQ(TextOf(ReadDump(file("half.json")), "GameScreen/PlayArea"), Placed(half, squareShapes, 0));
    std::ifstream saveFile(dir / "SaveFiles" / "game.json");
    const auto save = nlohmann::json::parse(saveFile, nullptr, false);
    ASSERT_TRUE(save.is_object());
    ASSERT_EQ(save["level_save_datas"].size(), 1u);
    EXPECT_EQ(save["level_save_datas"][0]["id"], "square_1_0");

    // Second run: the board comes back half full; the rest completes it.
    std::string second =
        std::string(kReturningStart) + kOpen +
        "tap-text Square Starter\nwait 1\ntap Level_1\nwait 1\n"
        "dump " +
        file("resumed.json") + "\n" + DragShapes(square, half, squareShapes) + "screenshot " +
        file("square-full.png") +
        "\n"
        "wait 2\nexpect-node level_complete\nexpect-text YOU WIN!\nexpect-text Level 1 complete\n"
        "screenshot " +
        file("complete.png") +
        "\n"
        "tap level_complete/Card/BtnPacks\nwait 1\nexpect-node PackList\n"
        // A triangle level, with one hint behind a rewarded ad.
        "tap-text Triangle Starter\nwait 1\ntap Level_1\nwait 1\n"
        "ads on\nwait 1\ntap GameScreen/BtnHint\nwait 1\nexpect-node AdScreen\nwait 16\ntap AdClose\nwait 1\n"
        "dump " +
        file("hint.json") + "\nscreenshot " + file("hint.png") + "\nads off\n" +
        DragShapes(triangle, 0, static_cast<int>(triangle.shapes().size())) +
        "wait 2\nexpect-node level_complete\n"
        "tap level_complete/Card/BtnNextLevel\nwait 1\nexpect-text Level 2\n"
        "tap GameFrame/TopBar/BtnBack\nwait 1\nexpect-node LevelList\nback\nwait 1\nexpect-node PackList\n"
        // A hexagon level.
        "tap-text Hexagon Starter\nwait 1\ntap Level_1\nwait 1\n" +
        DragShapes(hexagon, 0, static_cast<int>(hexagon.shapes().size())) +
        "wait 2\nexpect-node level_complete\n"
        "tap level_complete/Card/BtnLevels\nwait 1\nexpect-node LevelList\n"
        "dump " +
        file("levels.json") +
        "\n"
        "back\nwait 1\nback\nwait 3\nexpect-node StartView\nexpect-no-node Mini-BlockFit\n";
    const auto run2 = RunHeadless(second, dir, "--seed 7");
    ASSERT_EQ(run2.status, 0) << run2.output;

    EXPECT_EQ(TextOf(ReadDump(file("resumed.json")), "GameScreen/PlayArea"), Placed(half, squareShapes, 0));
    EXPECT_EQ(TextOf(ReadDump(file("hint.json")), "GameScreen/PlayArea"),
              Placed(0, static_cast<int>(triangle.shapes().size()), 1));
    EXPECT_EQ(TextOf(ReadDump(file("levels.json")), "LevelList/TxtProgress"), "1 of 30 levels done");
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qb
