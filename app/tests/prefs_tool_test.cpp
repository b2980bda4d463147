// quirkbox-tool prefs against real data folders: a missing folder is reported and left alone, values are
// taken whole or refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tests/HeadlessRun.h"

namespace qb {
namespace {

using testing::FreshDir;

testing::HeadlessResult Prefs(const std::string& args) {
    testing::HeadlessResult result;
    FILE* pipe = popen((std::string(QB_TOOL_EXE) + " prefs " + args + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

TEST(PrefsTool, AFolderThatDoesNotExistIsReportedAndNotCreated) {
    const auto missing = FreshDir("prefs-missing") / "no-such-folder";
    for (const char* command : {"", "set Level int 3", "delete Level"}) {
        SCOPED_TRACE(command);
        const auto run = Prefs("--data-dir " + missing.string() + " " + command);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find("no data folder"), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(missing));
    }
    // An existing folder without settings lists nothing and stays empty.
    const auto empty = FreshDir("prefs-empty");
    const auto run = Prefs("--data-dir " + empty.string());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "{}\n");
    EXPECT_TRUE(std::filesystem::is_empty(empty));
}

TEST(PrefsTool, AValueIsTakenWholeOrRefused) {
    const auto dir = FreshDir("prefs-values").string();
    const struct {
        const char* type;
        const char* text;
        bool taken;
        const char* shown;  // the stored value as the listing prints it
    } cases[] = {{"int", "12", true, "12"},
                 {"int", "12abc", false, ""},
                 {"int", "-7", true, "-7"},
                 {"int", "99999999999", false, ""},
                 {"int", "", false, ""},
                 {"float", "0.5", true, "0.5"},
                 {"float", "0.5x", false, ""},
                 {"float", "nan", false, ""},
                 {"string", "12abc", true, "\"12abc\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.text + "'");
        (void)Prefs("--data-dir " + dir + " delete K");
        const auto set = Prefs("--data-dir " + dir + " set K " + c.type + " '" + c.text + "'");
        EXPECT_EQ(set.status, c.taken ? 0 : 2) << set.output;
        const auto list = Prefs("--data-dir " + dir);
        const bool stored = list.output.find("\"K\"") != std::string::npos;
        EXPECT_EQ(stored, c.taken) << list.output;
        if (c.taken) {
            EXPECT_NE(list.output.find(std::string("\"value\": ") + c.shown), std::string::npos)
                << list.output;
        }
    }
}

}  // namespace
}  // namespace qb
