#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/tests/HeadlessRun.h"

namespace qb {
namespace {

using testing::FreshDir;
using testing::RunHeadless;

TEST(HeadlessDriver, FailingCommandNamesItsLineAndExitsNonZero) {
    auto dir = FreshDir("fail");
    auto r = RunHeadless("wait 0.5\n# a comment\nexpect-node NoSuchWidget\nwait 1\n", dir);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("script line 3: expect-node NoSuchWidget"), std::string::npos) << r.output;
    auto bad = RunHeadless("jump 3\n", dir);
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.output.find("unknown command jump"), std::string::npos);
}

TEST(HeadlessDriver, TimesOutOfRangeAreRefusedNotRun) {
    auto dir = FreshDir("range");
    for (const char* line : {"wait 40000000", "wait -1", "wait nan", "frames 2000000000", "drag 1 1 5 5 1e30",
                             "wait-text 5", "wait-text -1 Quirkbox"}) {
        auto r = RunHeadless(std::string(line) + "\n", dir);
        EXPECT_EQ(r.status, 1) << line;
        EXPECT_NE(r.output.find("script line 1"), std::string::npos) << line << r.output;
    }
}

TEST(HeadlessDriver, WaitTextStopsAtTheLabelOrSaysItNeverCame) {
    auto dir = FreshDir("wait-text");
    EXPECT_EQ(RunHeadless("wait-text 10 Pick a game\nexpect-node StartView\n", dir).status, 0);
    auto missing = RunHeadless("wait-text 0.1 No such label\n", dir);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("after waiting"), std::string::npos) << missing.output;
}

TEST(HeadlessDriver, ScreenshotAndDumpOfTheRunningApp) {
    auto dir = FreshDir("shot");
    auto shot = dir / "shot.png";
    auto dump = dir / "tree.json";
    auto r = RunHeadless("wait 1\nscreenshot " + shot.string() + "\ndump " + dump.string() + "\n", dir);
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    std::ifstream in(dump);
    auto tree = nlohmann::json::parse(in);
    ASSERT_TRUE(tree.is_array());
    ASSERT_FALSE(tree.empty());
    for (auto& node : tree) {
        for (const char* key : {"name", "path", "type", "text", "rect", "opacity", "interactable"})
            EXPECT_TRUE(node.contains(key)) << key;
    }
    EXPECT_EQ(tree[0]["path"], "Canvas");
}

}  // namespace
}  // namespace qb
