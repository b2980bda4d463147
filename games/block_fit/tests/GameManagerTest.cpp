#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "games/block_fit/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"

namespace qb::block_fit {
namespace {

// 2 x 2 boards of two dominoes: rows in the file's solution, so columns are another answer.
const char* kRows = "v1,0,False,2,2,2,2,3,3";

PackInfo MakePack(const std::string& id, int levels, UnlockType unlock = UnlockType::None) {
    PackInfo pack;
    pack.packId = id;
    pack.packName = "Pack " + id;
    pack.unlockType = unlock;
    pack.levelsFile = "block_fit/" + id + ".txt";
    for (int i = 0; i < levels; ++i) pack.levelFiles.push_back(kRows);
    return pack;
}

std::vector<BundleInfo> Bundles() {
    BundleInfo bundle;
    bundle.bundleName = "Test";
    bundle.packInfos = {MakePack("a", 6), MakePack("coins", 2, UnlockType::Coins)};
    return {bundle};
}

class BlockFitGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::SetWallClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMs)); });
        Hook(*game);
    }
    void TearDown() override { Time::SetWallClock({}); }

    void Hook(GameManager& g) {
        g.hooks.requestInterstitial = [this](std::function<void()> done) {
            ++interstitials;
            done();
        };
        g.hooks.showScreen = [this](const std::string& s) { screens.push_back(s); };
        g.hooks.showCompletionPopup = [this](const LevelCompletion& c) { completions.push_back(c); };
        g.hooks.playSound = [this](const std::string& s) { sounds.push_back(s); };
    }

    const PackInfo& pack() { return game->bundles()[0].packInfos[0]; }
    // Places both dominoes as rows (the file's solution).
    void Solve(GameManager& g) {
        g.SetShapePlaced(0, CellPos{0, 0});
        g.SetShapePlaced(1, CellPos{0, 1});
    }
    std::string SaveText() { return DataFolder::Current().Read(GameSave::SavePath()).value_or(""); }

    ScopedTempDataFolder folder;
    std::int64_t nowMs = 1'000'000'000;
    std::unique_ptr<GameManager> game = std::make_unique<GameManager>(Bundles());
    int interstitials = 0;
    std::vector<std::string> screens, sounds;
    std::vector<LevelCompletion> completions;
};

TEST_F(BlockFitGameTest, AnyArrangementThatPlacesEveryShapeCompletesTheLevel) {
    ASSERT_TRUE(game->StartLevel(pack(), 0));
    EXPECT_EQ(screens.back(), GameManager::kScreenGame);
    // The two dominoes swapped: not the file's solution, and still a full board.
    EXPECT_TRUE(game->SetShapePlaced(1, CellPos{0, 0}));
    EXPECT_TRUE(game->SetShapePlaced(0, CellPos{0, 1}));
    EXPECT_TRUE(game->activeLevelDone());
    EXPECT_EQ(sounds, std::vector<std::string>{GameManager::kSoundLevelCompleted});
    // The screen keeps the full board in view a moment (the shared frame's end delay).
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].firstTime);
    EXPECT_EQ(completions[0].levelNumber, 1);
    EXPECT_FALSE(completions[0].isLastLevelInPack);
    EXPECT_EQ(game->LastCompletedLevel("a"), 0);
    EXPECT_FALSE(game->levelSaves().contains("a_0")) << "a finished level keeps no board";
    EXPECT_FALSE(game->SetShapePlaced(0, std::nullopt)) << "a finished board no longer changes";
}

TEST_F(BlockFitGameTest, GiftsComeEveryNthFirstCompletionAndNeverWithoutAnInterval) {
    const struct {
        int interval;
        std::vector<bool> gifts;  // levels 1 .. 4
    } cases[] = {{2, {false, true, false, true}},
                 {3, {false, false, true, false}},
                 {0, {false, false, false, false}},
                 {-2, {false, false, false, false}},
                 {1, {true, true, true, true}}};
    for (const auto& c : cases) {
        ScopedTempDataFolder fresh;
        GameManager g(Bundles());
        Hook(g);
        g.numLevelsForGift = c.interval;
        completions.clear();
        for (int level = 0; level < 4; ++level) {
            ASSERT_TRUE(g.StartLevel(g.bundles()[0].packInfos[0], level));
            Solve(g);
        }
        ASSERT_EQ(completions.size(), 4u);
        for (int level = 0; level < 4; ++level)
            EXPECT_EQ(completions[level].giftDue, c.gifts[level])
                << "interval " << c.interval << " level " << level + 1;
    }
}

TEST_F(BlockFitGameTest, ReplayingACompletedLevelGivesNoGiftAndKeepsTheProgress) {
    game->numLevelsForGift = 1;
    for (int level = 0; level < 3; ++level) {
        game->StartLevel(pack(), level);
        Solve(*game);
    }
    ASSERT_TRUE(game->StartLevel(pack(), 0));
    Solve(*game);
    const LevelCompletion& replay = completions.back();
    EXPECT_FALSE(replay.firstTime);
    EXPECT_FALSE(replay.giftDue);
    EXPECT_EQ(replay.previousCompletedCount, 3);
    EXPECT_EQ(game->LastCompletedLevel("a"), 2);
}

TEST_F(BlockFitGameTest, LevelsOpenOneAfterAnotherAndCoinPacksStayShutUntilUnlocked) {
    EXPECT_FALSE(game->IsLevelLocked(pack(), 0));
    EXPECT_TRUE(game->IsLevelLocked(pack(), 1));
    EXPECT_FALSE(game->StartLevel(pack(), 2));
    game->StartLevel(pack(), 0);
    Solve(*game);
    EXPECT_FALSE(game->IsLevelLocked(pack(), 1));
    EXPECT_TRUE(game->IsLevelLocked(pack(), 2));
    EXPECT_EQ(game->GetNumCompletedLevels(pack()), 1);
    EXPECT_FLOAT_EQ(game->GetPackProgress(pack()), 1.0f / 6);

    const PackInfo& coins = game->bundles()[0].packInfos[1];
    EXPECT_FALSE(game->IsPackLocked(pack()));
    EXPECT_TRUE(game->IsPackLocked(coins));
    EXPECT_FALSE(game->StartLevel(coins, 0));
    game->UnlockPack("coins");
    EXPECT_FALSE(game->IsPackLocked(coins));
    game->unlockAllLevels = true;
    EXPECT_FALSE(game->IsLevelLocked(pack(), 5));
}

TEST_F(BlockFitGameTest, NextLevelAfterThePacksLastLevelGoesBackToThePackList) {
    game->unlockAllLevels = true;
    game->StartLevel(pack(), 4);
    Solve(*game);
    game->OnCompletionPopupClosed("next_level");
    EXPECT_EQ(game->activeLevel()->LevelIndex(), 5);
    Solve(*game);
    EXPECT_TRUE(completions.back().isLastLevelInPack);
    game->OnCompletionPopupClosed("next_level");
    EXPECT_EQ(game->activeLevel(), nullptr);
    EXPECT_EQ(screens.back(), GameManager::kScreenBundles);
}

TEST_F(BlockFitGameTest, HintsRevealUnplacedOrMisplacedShapesUntilNoneIsLeft) {
    game->StartLevel(pack(), 0);
    game->SetShapePlaced(0, CellPos{0, 1});  // misplaced: its solution anchor is (0, 0)
    std::set<int> hinted;
    for (int i = 0; i < 2; ++i) {
        int shape = -1;
        ASSERT_TRUE(game->TryUseHint(shape));
        hinted.insert(shape);
    }
    EXPECT_EQ(hinted, (std::set<int>{0, 1}));
    int shape = -1;
    EXPECT_FALSE(game->HasHintCandidate());
    EXPECT_FALSE(game->TryUseHint(shape));
    EXPECT_EQ(game->gameArea().hintShapes().size(), 2u);

    // A shape already on its solution cells is not a candidate.
    game->unlockAllLevels = true;
    game->StartLevel(pack(), 1);
    game->SetShapePlaced(0, CellPos{0, 0});
    ASSERT_TRUE(game->TryUseHint(shape));
    EXPECT_EQ(shape, 1);
}

TEST_F(BlockFitGameTest, RequestsWithoutALevelLogAnErrorAndDoNothing) {
    CapturingLogSink log;
    int shape = -1;
    EXPECT_FALSE(game->TryUseHint(shape));
    EXPECT_FALSE(game->SetShapePlaced(0, CellPos{0, 0}));
    game->ResetActiveLevel();
    EXPECT_TRUE(log.Contains("[GameManager] TryUseHint | Level data is null"));
    EXPECT_TRUE(log.Contains("[GameManager] SetShapePlaced | Level data is null"));
    EXPECT_TRUE(log.Contains("[GameManager] ResetActiveLevel | Level data is null"));
}

TEST_F(BlockFitGameTest, AnInterstitialComesEveryFewLevelsAndNotTooSoon) {
    game->numLevelsBetweenAds = 2;
    game->minTimeBetweenAds = 60;
    game->unlockAllLevels = true;
    const struct {
        std::int64_t advanceMs;
        int expected;  // interstitials so far
    } starts[] = {{0, 0}, {0, 1}, {1000, 1}, {1000, 1}, {1000, 1}, {60'000, 2}};
    // A new player starts three levels from the first ad: one start here, two in the table.
    game->StartLevel(pack(), 0);
    interstitials = 0;
    for (const auto& s : starts) {
        nowMs += s.advanceMs;
        game->StartLevel(pack(), 1);
        EXPECT_EQ(interstitials, s.expected) << "at " << nowMs;
    }
    EXPECT_EQ(game->NumLevelsTillAd(), 2);
    EXPECT_EQ(game->LastAdTimestamp(), nowMs);
}

TEST_F(BlockFitGameTest, TheSaveRoundTripsAndABoardComesBackWhereItFits) {
    game->UnlockPack("coins");
    game->StartLevel(pack(), 0);
    Solve(*game);
    game->StartLevel(pack(), 1);
    game->SetShapePlaced(1, CellPos{0, 1});
    int shape = -1;
    Random::Seed(3);
    game->TryUseHint(shape);
    game->LeaveLevel();

    const auto doc = nlohmann::json::parse(SaveText());
    EXPECT_EQ(doc["unlocked_packs"], nlohmann::json::array({"coins"}));
    EXPECT_EQ(doc["last_completed"][0]["pack_id"], "a");
    EXPECT_EQ(doc["last_completed"][0]["last_completed_level"], 0);
    ASSERT_EQ(doc["level_save_datas"].size(), 1u);
    EXPECT_EQ(doc["level_save_datas"][0]["id"], "a_1");
    const auto& data = doc["level_save_datas"][0]["data"];
    EXPECT_EQ(data["timestamp"], "v1");
    EXPECT_EQ(data["placed_cell_positions"], "-1,-1,0,1");
    EXPECT_EQ(data["hints_placed"], nlohmann::json::array({shape}));
    EXPECT_TRUE(doc.contains("num_levels_till_ad"));
    EXPECT_TRUE(doc.contains("last_ad_timestamp"));

    GameManager again(Bundles());
    ASSERT_TRUE(again.Load());
    EXPECT_FALSE(again.IsPackLocked(again.bundles()[0].packInfos[1]));
    ASSERT_TRUE(again.StartLevel(again.bundles()[0].packInfos[0], 1));
    EXPECT_EQ(again.gameArea().PlacedCell(1), (CellPos{0, 1}));
    EXPECT_FALSE(again.gameArea().PlacedCell(0));
    EXPECT_EQ(again.gameArea().hintShapes(), std::vector<int>{shape});
}

TEST_F(BlockFitGameTest, SavedBoardsThatNoLongerFitTheLevelAreDropped) {
    CapturingLogSink log;
    GameSaveState state;
    state.levelSaves["a_0"] = {"v1", {CellPos{0, 0}, CellPos{0, 0}}, {}};  // both on the top row
    state.levelSaves["a_1"] = {"old", {CellPos{0, 0}, std::nullopt}, {}};  // another version of the level
    state.packLastCompletedLevel["a"] = 0;
    ASSERT_TRUE(DataFolder::Current().WriteAtomic(GameSave::SavePath(), GameSave::Write(state)));
    ASSERT_TRUE(game->Load());
    game->StartLevel(pack(), 0);
    EXPECT_EQ(game->gameArea().PlacedCell(0), (CellPos{0, 0}));
    EXPECT_FALSE(game->gameArea().PlacedCell(1));
    EXPECT_TRUE(log.Contains("1 saved placement(s) of a_0 no longer fit"));
    game->StartLevel(pack(), 1);
    EXPECT_FALSE(game->gameArea().PlacedCell(0));
    EXPECT_FALSE(game->levelSaves().contains("a_1"));
}

TEST_F(BlockFitGameTest, ADamagedSaveIsReportedAndKeptUntilThePlayerChangesSomething) {
    const struct {
        const char* text;
        bool loads;
        const char* warning;
    } cases[] = {
        {"{\"unlocked_packs\": [\"coins\"", false, "not JSON (line 1)"},
        {"[1, 2]", false, "not a JSON object"},
        // A number too large for any type: the fuzzer's find, which used to escape as an exception.
        {"{\"last_ad_timestamp\": 255E555555555555555555555555555555555}", false, "not readable JSON"},
        {R"({"unlocked_packs": "coins", "last_completed": [{"pack_id": "a", "last_completed_level": 0}]})",
         true, "\"unlocked_packs\" is not an array"},
        {R"({"level_save_datas": [{"id": "a_0", "data": {"timestamp": "v1", "placed_cell_positions": "0,x"}}],
             "last_completed": [{"pack_id": "a", "last_completed_level": 0}]})",
         true, "\"placed_cell_positions\" is not pairs of integers"},
    };
    for (const auto& c : cases) {
        CapturingLogSink log;
        ASSERT_TRUE(DataFolder::Current().WriteAtomic(GameSave::SavePath(), c.text));
        GameManager g(Bundles());
        EXPECT_EQ(g.Load(), c.loads) << c.text;
        EXPECT_TRUE(log.Contains(c.warning)) << c.text;
        if (c.loads) {
            EXPECT_EQ(g.LastCompletedLevel("a"), 0) << "the sound parts are kept";
            continue;
        }
        EXPECT_FALSE(g.Save());
        EXPECT_EQ(SaveText(), c.text) << "not overwritten before a change";
        g.StartLevel(g.bundles()[0].packInfos[0], 0);
        g.SetShapePlaced(0, CellPos{0, 0});
        EXPECT_TRUE(g.Save());
        EXPECT_TRUE(nlohmann::json::parse(SaveText()).is_object());
    }
}

// Counters out of range load clamped, each with a warning, and the rest of the save stays.
TEST_F(BlockFitGameTest, CountersOutOfRangeAreClampedWithAWarning) {
    const struct {
        const char* counters;
        int levelsTillAd;
        std::int64_t lastAd;
        const char* warning;
    } cases[] = {
        {R"("num_levels_till_ad": -5)", 0, 0, "\"num_levels_till_ad\" is -5, out of 0..1000; kept as 0"},
        {R"("num_levels_till_ad": 99999999999)", 3, 0, "out of 0..1000; kept as 1000"},
        {R"("num_levels_till_ad": 18446744073709551615)", 3, 0, "kept as 1000"},
        {R"("num_levels_till_ad": 50)", 3, 0, "\"num_levels_till_ad\" 50 is more than 3; kept as 3"},
        {R"("last_ad_timestamp": -7)", 0, 0, "\"last_ad_timestamp\" is -7, out of 0.."},
        {R"("last_ad_timestamp": 9000000000000000000)", 0, 1'000'000'000,
         "\"last_ad_timestamp\" is in the future"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counters);
        CapturingLogSink log;
        const std::string text =
            std::string(R"({"last_completed": [{"pack_id": "a", "last_completed_level": 0}], )") +
            c.counters + "}";
        ASSERT_TRUE(DataFolder::Current().WriteAtomic(GameSave::SavePath(), text));
        GameManager g(Bundles());
        EXPECT_TRUE(g.Load());
        EXPECT_TRUE(log.Contains(c.warning)) << log.Count(LogLevel::Warning);
        EXPECT_EQ(g.NumLevelsTillAd(), c.levelsTillAd);
        EXPECT_EQ(g.LastAdTimestamp(), c.lastAd);
        EXPECT_EQ(g.LastCompletedLevel("a"), 0);
    }
}

}  // namespace
}  // namespace qb::block_fit
