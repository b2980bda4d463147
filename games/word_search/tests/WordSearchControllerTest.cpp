// The controller on hand-made content: selections, sequential mode, the countdown, the ad pacing, the
// start of a real board and the save across a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "games/word_search/WordSearchController.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace qb::word_search {
namespace {

WordSearchContent TestContent() {
    WordSearchContent content;
    content.modeInfos = {{"Classic", SortType::Alphabetical, false, false},
                         {"Timed", SortType::Length, true, false},
                         {"In Order", SortType::Alphabetical, false, true}};
    content.difficultyInfos = {{"Easy", 3, 3, 3, 3, 10, 5}, {"Big", 8, 8, 6, 6, 60, 5}};
    content.categoryInfos = {{"Pets", Color::White(), "pets.txt"}};
    content.allCategoryWords["Pets"] = {u"cat", u"dog", u"owl", u"hen", u"rat", u"pig"};
    content.numLevelStartBeforeAdShown = 3;
    return content;
}

// c a t
// o w l
// g x y      "cat" across, "cog" down, "owl" across
Board SmallBoard() {
    Board board = Board::Empty(3, 3);
    board.boardCharacters = {{u'c', u'a', u't'}, {u'o', u'w', u'l'}, {u'g', u'x', u'y'}};
    board.usedWords = {u"cat", u"cog", u"owl"};
    board.wordPlacements = {{u"cat", {0, 0}, 0, 1}, {u"cog", {0, 0}, 1, 0}, {u"owl", {1, 0}, 0, 1}};
    return board;
}

class ControllerTest : public ::testing::Test {
  protected:
    void SetUp() override { Prefs::Install(nullptr); }
    void TearDown() override { Prefs::Install(nullptr); }

    // A controller with the small board active in `mode`.
    std::unique_ptr<WordSearchController> WithBoard(int mode, ControllerHooks hooks = {}) {
        auto controller = std::make_unique<WordSearchController>(TestContent(), std::move(hooks));
        controller->Awake();
        controller->SetSelectedMode(mode);
        controller->StartCategory(0);
        controller->SetActiveBoard(SmallBoard());
        return controller;
    }

    ScopedTempDataFolder data;
    CapturingLogSink log;
};

TEST_F(ControllerTest, AWordCountsInEitherDirectionOnce) {
    auto c = WithBoard(0);
    EXPECT_EQ(c->OnWordSelected({0, 2}, {0, 0}), std::optional<Word>(u"cat"));
    EXPECT_EQ(c->OnWordSelected({0, 0}, {0, 2}), std::nullopt);
    EXPECT_EQ(c->OnWordSelected({0, 0}, {1, 1}), std::nullopt);
    EXPECT_EQ(c->OnWordSelected({0, 0}, {2, 0}), std::optional<Word>(u"cog"));
    EXPECT_EQ(c->ActiveBoardState(), BoardState::BoardActive);
    EXPECT_EQ(c->OnWordSelected({1, 2}, {1, 0}), std::optional<Word>(u"owl"));
    EXPECT_EQ(c->ActiveBoardState(), BoardState::Completed);
    EXPECT_EQ(c->Highlights().size(), 3u);
    EXPECT_EQ(c->Highlights().front().start, (Position{0, 2}));
}

TEST_F(ControllerTest, SequentialModeCountsOnlyTheNextWord) {
    auto c = WithBoard(2);
    EXPECT_EQ(c->CurrentSequentialWord(), u"cat");
    EXPECT_EQ(c->OnWordSelected({1, 0}, {1, 2}), std::nullopt);
    EXPECT_EQ(c->OnWordSelected({0, 0}, {0, 2}), std::optional<Word>(u"cat"));
    EXPECT_EQ(c->CurrentSequentialWord(), u"cog");
    EXPECT_EQ(c->OnWordSelected({1, 0}, {1, 2}), std::nullopt);
    EXPECT_EQ(c->OnWordSelected({2, 0}, {0, 0}), std::optional<Word>(u"cog"));
    EXPECT_EQ(c->ActiveSeqIndex(), 2);
}

TEST_F(ControllerTest, TheCountdownGainsTheBonusAndStopsWhereItShould) {
    auto c = WithBoard(1);
    EXPECT_FLOAT_EQ(c->TimeLeft(), 10);
    c->Update(9.8f, true);
    c->OnWordSelected({0, 0}, {0, 2});  // 0.2 s left, plus 5
    c->Update(1.0f, true);
    EXPECT_NEAR(c->TimeLeft(), 4.2f, 1e-4);
    c->Update(3.0f, false);  // the main screen is shown
    EXPECT_NEAR(c->TimeLeft(), 4.2f, 1e-4);
    EXPECT_EQ(c->TimeLeftInSeconds(), 5);
    c->Update(5.0f, true);
    EXPECT_EQ(c->ActiveBoardState(), BoardState::TimesUp);
    EXPECT_EQ(c->TimeLeft(), 0);
    EXPECT_EQ(c->OnWordSelected({0, 0}, {2, 0}), std::nullopt);
}

TEST_F(ControllerTest, TheCountdownWaitsForTheLevelStartAd) {
    std::function<void()> finishAd;
    ControllerHooks hooks;
    hooks.requestInterstitial = [&](std::function<void()> done) { finishAd = std::move(done); };
    auto c = WithBoard(1, hooks);
    ASSERT_TRUE(c->IsAdShowing());
    EXPECT_EQ(c->LevelsToStartBeforeAd(), 3);
    c->Update(4, true);
    EXPECT_FLOAT_EQ(c->TimeLeft(), 10);
    finishAd();
    c->Update(4, true);
    EXPECT_FLOAT_EQ(c->TimeLeft(), 6);
}

TEST_F(ControllerTest, AnAdThatIsNotShownLeavesTheNextStartAsking) {
    int asked = 0;
    ControllerHooks hooks;
    hooks.requestInterstitial = [&](std::function<void()> done) {
        ++asked;
        done();
    };
    WordSearchController c(TestContent(), hooks);
    c.Awake();
    for (int i = 0; i < 3; ++i) c.StartCategory(0);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(c.LevelsToStartBeforeAd(), -3);
}

TEST_F(ControllerTest, StartsARealBoardOffTheMainThread) {
    WordSearchController c(TestContent());
    c.Awake();
    c.SetSelectedDifficulty(1);
    c.StartCategory(0);
    EXPECT_EQ(c.ActiveBoardState(), BoardState::Generating);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (c.ActiveBoardState() == BoardState::Generating && std::chrono::steady_clock::now() < limit) {
        c.Update(0, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(c.ActiveBoardState(), BoardState::BoardActive);
    const auto& words = c.ActiveBoard()->usedWords;
    EXPECT_EQ(words.size(), 6u);
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
}

TEST_F(ControllerTest, ABoardSetWhileAnotherIsBeingMadeStays) {
    auto c = WithBoard(0);  // a real generation was started before the small board was set
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    c->Update(0, true);
    EXPECT_EQ(*c->ActiveBoard(), SmallBoard());
}

TEST_F(ControllerTest, ACategoryWithoutWordsStartsNothing) {
    WordSearchContent content = TestContent();
    content.allCategoryWords["Pets"].clear();
    WordSearchController c(content);
    c.Awake();
    c.StartCategory(0);
    EXPECT_EQ(c.ActiveBoardState(), BoardState::None);
}

TEST_F(ControllerTest, TheGameComesBackAfterARestart) {
    {
        auto c = WithBoard(1);
        c->SetSelectedDifficulty(1);
        c->OnWordSelected({0, 0}, {2, 0});
        c->Update(2, true);
        c->Save();
    }
    WordSearchController c(TestContent());
    c.Awake();
    EXPECT_EQ(c.SelectedModeIndex(), 1);
    EXPECT_EQ(c.SelectedDifficultyIndex(), 1);
    EXPECT_EQ(c.ActiveBoardState(), BoardState::BoardActive);
    ASSERT_TRUE(c.ActiveBoard());
    EXPECT_EQ(*c.ActiveBoard(), SmallBoard());
    EXPECT_EQ(c.FoundWords(), (std::set<Word>{u"cog"}));
    ASSERT_EQ(c.Highlights().size(), 1u);
    EXPECT_EQ(c.Highlights()[0].end, (Position{2, 0}));
    EXPECT_FLOAT_EQ(c.TimeLeft(), 13);
    EXPECT_TRUE(c.IsTimedMode());
}

TEST_F(ControllerTest, SavedIndicesBeyondTheListsKeepTheDefaults) {
    ASSERT_TRUE(DataFolder::Current().WriteAtomic(
        SaveData::kFileName,
        "{\"SelectedModeIndex\":7,\"SelectedDifficultyIndex\":1,\"ActiveModeIndex\":9,"
        "\"ActiveDifficultyIndex\":0,"
        "\"ActiveCategoryIndex\":4,\"ActiveBoardState\":0,\"ActiveSeqIndex\":0,\"TimeLeft\":0,"
        "\"LevelsToStartBeforeAd\":1,\"FoundWords\":[],\"ActiveBoard\":null}"));
    WordSearchController c(TestContent());
    c.Awake();
    EXPECT_EQ(c.SelectedModeIndex(), 0);
    EXPECT_EQ(c.SelectedDifficultyIndex(), 1);
    EXPECT_FALSE(c.ActiveMode());
    EXPECT_FALSE(c.ActiveCategory());
    EXPECT_EQ(c.LevelsToStartBeforeAd(), 1);
}

TEST_F(ControllerTest, ADamagedSaveIsLeftAloneUntilThePlayerChangesSomething) {
    ASSERT_TRUE(DataFolder::Current().WriteAtomic(SaveData::kFileName, "{broken"));
    WordSearchController c(TestContent());
    c.Awake();
    c.Save();
    EXPECT_EQ(DataFolder::Current().Read(SaveData::kFileName), std::optional<std::string>("{broken"));
    c.SetSelectedDifficulty(1);
    c.Save();
    EXPECT_NE(DataFolder::Current().Read(SaveData::kFileName), std::optional<std::string>("{broken"));
}

}  // namespace
}  // namespace qb::word_search
