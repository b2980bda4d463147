// Kills a process with SIGKILL at random moments while it saves the settings document, a game's values
// and saved game in the store, and a game's save file; after every kill the store must pass its integrity
// check and each saved thing must be the old or the new one, whole, with no unrelated key changed.
// QB_KILLS sets the number of kills (a longer run: QB_KILLS=1000).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PrefsFile.h"
#include "shell/data/AppData.h"
#include "shell/data/DataBaseModel.h"
#include "shell/data/DataPath.h"

namespace qb {
namespace {

constexpr const char* kSaveFile = "SaveFiles/progress.json";

// Large enough to span several pages and disk blocks, and different for every generation.
std::string Payload(int generation) {
    std::string text = std::to_string(generation) + ":";
    std::minstd_rand bytes(static_cast<unsigned>(generation) + 1);
    while (text.size() < 6000) text += static_cast<char>('a' + bytes() % 26);
    return text;
}

std::string SaveDocument(int generation) {
    return nlohmann::json{{"generation", generation}, {"board", Payload(generation)}}.dump(1);
}

// The child: saves generation after generation until it is killed, writing each number to `fd` first.
[[noreturn]] void SaveForever(const std::filesystem::path& root, int fd, int from) {
    DataFolder folder(root);
    DataFolder::SetCurrent(&folder);
    auto store = SqliteKeyValueStore::Open((root / kPrefsFileName).string());
    if (!store) _exit(3);
    Prefs::Install(store.get());
    DataBaseModel model;
    model.CreateData();
    for (int g = from;; ++g) {
        if (write(fd, &g, sizeof g) != sizeof g) _exit(4);
        model.UpdateData(DataPath::RateNumber, g);
        Prefs::SetInt("progress", g);
        Prefs::SetString("savedgame", Payload(g));
        if (!folder.WriteAtomic(kSaveFile, SaveDocument(g))) _exit(5);
    }
}

int Kills() {
    const char* text = std::getenv("QB_KILLS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 25;
}

TEST(KillDuringSave, EverySaveIsTheOldOrTheNewOneWholeAfterEachKill) {
    ScopedTempDataFolder temp;
    const auto root = temp.path();
    const std::string storeFile = (root / kPrefsFileName).string();
    {
        auto store = SqliteKeyValueStore::Open(storeFile);
        store->Set("untouched", std::string("keep me"));
        store->Set("volume", 0.25f);
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int next = 0;
    int completed = -1;  // the newest generation whose saves all finished
    for (int kill = 0; kill < Kills(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SaveForever(root, fds[1], next);
        }
        close(fds[1]);
        usleep((kill == 0 ? 200000 : 1000) + random() % 40000);  // the first run also creates the document
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself: " << status;
        int started = next - 1, begun = 0, g;
        while (read(fds[0], &g, sizeof g) == sizeof g) started = g, ++begun;
        close(fds[0]);
        if (begun >= 2) completed = started - 1;
        // Each save holds the last finished generation (old) or one begun after it (new).
        auto oldOrNew = [&](int value) { return value >= completed && value <= started; };
        SCOPED_TRACE("saves finished up to " + std::to_string(completed) + ", begun up to " +
                     std::to_string(started));

        ASSERT_EQ(SqliteKeyValueStore::IntegrityProblem(storeFile), "");
        DataFolder folder(root);
        folder.RemoveStaleTemporaries();  // what start-up does
        for (auto& entry : std::filesystem::recursive_directory_iterator(root))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        auto store = SqliteKeyValueStore::Open(storeFile);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->Get("untouched"), PrefValue(std::string("keep me")));
        EXPECT_EQ(store->Get("volume"), PrefValue(0.25f));
        if (started < 0) continue;  // killed before the first save began

        auto document = store->Get(DataPath::DataKey);
        ASSERT_TRUE(document);
        auto settings = nlohmann::json::parse(std::get<std::string>(*document));
        int rate = settings["appSetting"]["ratenumber"].get<int>();
        EXPECT_TRUE(oldOrNew(rate) || (completed < 0 && rate == AppData{}.appSetting.ratenumber)) << rate;
        if (auto progress = store->Get("progress")) {
            EXPECT_TRUE(oldOrNew(std::get<int>(*progress))) << std::get<int>(*progress);
        } else {
            EXPECT_LT(completed, 0) << "a finished save was lost";
        }
        if (auto saved = store->Get("savedgame")) {
            const std::string& text = std::get<std::string>(*saved);
            int generation = std::atoi(text.c_str());
            EXPECT_TRUE(oldOrNew(generation)) << generation;
            EXPECT_EQ(text, Payload(generation)) << "a saved game must be whole";
        } else {
            EXPECT_LT(completed, 0) << "a finished save was lost";
        }
        if (auto file = folder.Read(kSaveFile)) {
            auto save = nlohmann::json::parse(*file);
            int generation = save["generation"].get<int>();
            EXPECT_TRUE(oldOrNew(generation)) << generation;
            EXPECT_EQ(save["board"], Payload(generation));
        } else {
            EXPECT_LT(completed, 0) << "a finished save was lost";
        }
        next = started + 1;
    }
    EXPECT_GT(next, 0) << "no save ever began: the kills came too early to test anything";
    std::printf("%d kills, %d generations of saves begun\n", Kills(), next);
}

}  // namespace
}  // namespace qb
