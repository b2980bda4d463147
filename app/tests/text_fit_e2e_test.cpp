// Text at the largest size stays inside its box on every screen: the frame benchmark's tour of each game
// (bench/frames/*.qbs, its timing lines left out) is played at 540 x 960 with the dark theme and the largest
// text chosen in the settings first, with a dump after every step. Each label's drawn text (textRect, what a
// scrolled list lets show) must lie within its rectangle, and no two texts of one screen layer (the scene, a
// view, a dialog) may cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/HeadlessRun.h"

namespace qb {
namespace {

using testing::FreshDir;
using testing::ReadDump;
using testing::RunHeadless;

constexpr const char* kComfort =
    "tap BtnSetting\nwait 1\ntap Panel/BtnTheme2\ntap Panel/BtnTextSize2\ntap DialogSetting/Panel/BtnExit\n"
    "wait 1\n";
constexpr float kTolerance = 2;  // canvas units: rounding of glyph boxes

// The layer a node draws in: its scene, or the view or dialog of the persistent root it belongs to.
std::string Layer(const std::string& path) {
    std::size_t end = 0;
    const int parts = path.rfind("Canvas/Scene/", 0) == 0 ? 3 : 6;
    for (int i = 0; i < parts && end != std::string::npos; ++i) end = path.find('/', end + 1);
    return path.substr(0, end);
}

bool Cover(const nlohmann::json& a, const nlohmann::json& b) {
    const float w = std::min(a[0].get<float>() + a[2].get<float>(), b[0].get<float>() + b[2].get<float>()) -
                    std::max(a[0].get<float>(), b[0].get<float>());
    const float h = std::min(a[1].get<float>() + a[3].get<float>(), b[1].get<float>() + b[3].get<float>()) -
                    std::max(a[1].get<float>(), b[1].get<float>());
    return w > kTolerance && h > kTolerance;
}

// The tour with a dump after each step (an action and the wait after it); the number of dumps.
int Tour(const std::filesystem::path& bench, const std::filesystem::path& dumps, std::string& script) {
    std::ifstream in(bench);
    std::string line;
    int count = 0;
    bool acted = false, comfortable = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command.empty() || command[0] == '#' || command.rfind("measure", 0) == 0 ||
            command == "render-fast")
            continue;
        script += line + "\n";
        if (!comfortable && line.rfind("expect-node StartView", 0) == 0) {
            script += kComfort;
            comfortable = true;
        }
        if (command == "wait" && acted)
            script += "dump " + (dumps / (std::to_string(++count) + ".json")).string() + "\n";
        acted = command != "wait" && command.rfind("expect", 0) != 0;
    }
    script += "quit\n";
    return count;
}

TEST(TextFitEndToEnd, LargestTextStaysInsideItsBoxAndClearOfOtherTextOnEveryScreen) {
    const std::filesystem::path bench = std::filesystem::path(QB_SOURCE_DIR) / "bench" / "frames";
    std::vector<std::filesystem::path> tours;
    for (const auto& entry : std::filesystem::directory_iterator(bench))
        if (entry.path().extension() == ".qbs") tours.push_back(entry.path());
    ASSERT_GE(tours.size(), 12u) << "the hub and the eleven games";
    for (const auto& tour : tours) {
        const std::string name = tour.stem().string();
        SCOPED_TRACE(name);
        const auto dir = FreshDir("text-fit-" + name);
        std::string script;
        const int dumps = Tour(tour, dir, script);
        const auto run = RunHeadless(script, dir / "data", "--no-ads --seed 7 --size 540x960");
        ASSERT_EQ(run.status, 0) << run.output;
        int labels = 0;
        for (int i = 1; i <= dumps; ++i) {
            std::vector<nlohmann::json> shown;
            for (const auto& node : ReadDump(dir / (std::to_string(i) + ".json"))) {
                if (!node.contains("textRect") || node["opacity"].get<float>() < 0.05f) continue;
                if (node["opacity"].get<float>() > 0.9f) shown.push_back(node);
                const auto& r = node["rect"];
                const auto& t = node["textRect"];
                const float x = r[0], y = r[1], w = r[2], h = r[3];
                if (w <= 0 || h <= 0) continue;  // a label without a box
                ++labels;
                const float tx = t[0], ty = t[1], tw = t[2], th = t[3];
                EXPECT_TRUE(tx >= x - kTolerance && ty >= y - kTolerance && tx + tw <= x + w + kTolerance &&
                            ty + th <= y + h + kTolerance)
                    << "step " << i << ": " << node["path"].get<std::string>() << " \""
                    << node["text"].get<std::string>() << "\" box " << r.dump() << " text " << t.dump();
            }
            for (std::size_t a = 0; a < shown.size(); ++a)
                for (std::size_t b = a + 1; b < shown.size(); ++b) {
                    const std::string pa = shown[a]["path"], pb = shown[b]["path"];
                    if (Layer(pa) != Layer(pb)) continue;
                    EXPECT_FALSE(Cover(shown[a]["textRect"], shown[b]["textRect"]))
                        << "step " << i << ": " << pa << " and " << pb << " cover each other";
                }
        }
        EXPECT_GT(labels, 0) << "the tour's dumps hold texts";
    }
}

}  // namespace
}  // namespace qb
