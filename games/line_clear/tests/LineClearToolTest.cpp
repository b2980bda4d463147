#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/line_clear/LineClearTool.h"
#include "platform/core/Log.h"

namespace qb {
namespace {

std::string RunTool(const std::vector<std::string>& args, int* status) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    *status = RunLineClearTool(args);
    ::testing::internal::GetCapturedStderr();
    return ::testing::internal::GetCapturedStdout();
}

TEST(LineClearToolTest, SnapshotDecodesToJsonAndEncodesBack) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += i % 7 == 0 ? "1-" : "0-";
    text += "+42+T0-3++O1-0";
    int status = -1;
    const std::string json = RunTool({"snapshot", "decode", text}, &status);
    ASSERT_EQ(status, 0);
    EXPECT_NE(json.find("\"score\": 42"), std::string::npos) << json;
    EXPECT_EQ(RunTool({"snapshot", "encode", json}, &status), text + "\n");
    EXPECT_EQ(status, 0);
}

TEST(LineClearToolTest, PlaysASeededGameTheSameWayTwice) {
    Log::SetConsoleEnabled(false);
    int status = -1;
    const std::string first = RunTool({"play", "--seed", "8", "--moves", "30"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(RunTool({"play", "--seed", "8", "--moves", "30"}, &status), first);
    EXPECT_NE(first.find("move 30:"), std::string::npos) << first;
    EXPECT_NE(first.find("offer "), std::string::npos);
    Log::SetConsoleEnabled(true);
}

TEST(LineClearToolTest, RefusesWhatItCannotRead) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{}, 2},
        {{"play"}, 2},  // no seed
        {{"play", "--seed", "x"}, 2},
        {{"snapshot", "decode", "1-0-+3+"}, 1},
        {{"snapshot", "encode", "{\"board\": [\"012\"]}"}, 1},
        {{"snapshot", "encode", "not json"}, 1},
    };
    for (const Case& c : cases) {
        int status = -1;
        RunTool(c.args, &status);
        EXPECT_EQ(status, c.status) << (c.args.empty() ? "no arguments" : c.args.back());
    }
}

}  // namespace
}  // namespace qb
