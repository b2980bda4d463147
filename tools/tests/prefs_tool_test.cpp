/*
 * Runs the preferences tool in-process against a throwaway data folder and checks its exit status,
 * its printed listing and the bytes left on disk. Each tool test creates its own folder and passes
 * it through one helper, so runs within a test share stored state while separate tests do not.
 * Status 0 means success, 1 a store that cannot be used, and 2 a refused argument. The last test
 * calls the escaping function directly, with no store involved.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PrefsFile.h"
#include "platform/storage/tests/DamagedStore.h"
#include "tools/PrefsTool.h"
#include "tools/TextEscape.h"

namespace qb {
namespace {

struct ToolRun {
    int status;
    std::string out;
};

ToolRun Prefs(const ScopedTempDataFolder& temp, std::vector<std::string> args) {
    // Taking args by value lets the folder option go in front without changing the caller's list.
    args.insert(args.begin(), {"--data-dir", temp.path().string()});
    ::testing::internal::CaptureStdout();
    int status = RunPrefsTool(args);
    std::fflush(stdout);
    return {status, ::testing::internal::GetCapturedStdout()};
}

TEST(PrefsTool, RefusesBadValuesAndEmptyKeysWithStatusTwo) {
    ScopedTempDataFolder temp;
    const std::vector<std::vector<std::string>> refused = {
        {"set", "k", "float", "1.5x"},
        {"set", "k", "float", ""},
        {"set", "", "int", "1"},
        {"set", "", "string", "x"},
        {"delete", ""},
    };
    for (auto& args : refused) EXPECT_EQ(Prefs(temp, args).status, 2) << args[0] << " " << args[1];
    // The same key and type succeed with 1.5, so the float refusals above come from the value
    // alone.
    EXPECT_EQ(Prefs(temp, {"set", "k", "float", "1.5"}).status, 0);
    EXPECT_EQ(Prefs(temp, {}).out.find("\"\""), std::string::npos);  // no empty key was stored
}

TEST(PrefsTool, PrintsTextThatIsNotUtf8Escaped) {
    ScopedTempDataFolder temp;
    // Byte E9 opens a three-byte UTF-8 sequence, but '!' cannot continue it, so only E9 is
    // escaped. The listing then shows two backslashes, because JSON quoting doubles the one that
    // escaping added.
    SqliteKeyValueStore::Open((temp.path() / kPrefsFileName).string())->Set("name", std::string("caf\xE9!"));
    ToolRun run = Prefs(temp, {});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(R"("value": "caf\\xE9!")"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"("escaped": true)"), std::string::npos);
}

TEST(PrefsTool, ADamagedStoreFailsWithStatusOneAndIsLeftAsItIs) {
    ScopedTempDataFolder temp;
    auto file = temp.path() / kPrefsFileName;
    testing::WriteDamagedStore(file);
    // Taken before both runs, so a listing that alters the file fails the test just as a write
    // would.
    const std::string before = testing::FileBytes(file);
    EXPECT_EQ(Prefs(temp, {}).status, 1);
    EXPECT_EQ(Prefs(temp, {"set", "k", "int", "1"}).status, 1);
    EXPECT_EQ(testing::FileBytes(file), before);
}

// Bytes are escaped one by one: E2 82 lacks the third byte its lead calls for, so it becomes two
// escapes, while the 'a' before it stays.
TEST(EscapeInvalidUtf8, KeepsWellFormedTextAndEscapesEveryStrayByte) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"\xFF", "\\xFF"},
        {"\xC0\xAF", "\\xC0\\xAF"},           // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // surrogate
        {"a\xE2\x82", "a\\xE2\\x82"},         // cut short
    };
    for (auto& c : cases) EXPECT_EQ(EscapeInvalidUtf8(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace qb
