// The scene through the real pointer path: a drag that snaps on its way and finds a word, the end card
// after the finished grid has been seen, the clock behind the pause dialog, Replay, and the back key.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "games/word_search/ui/GameScreen.h"
#include "games/word_search/ui/LetterGridView.h"
#include "games/word_search/ui/WordSearchScene.h"
#include "platform/core/ClockText.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceSettings.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Tween.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/dialogs/DialogEnd.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/testing/RecordingAds.h"
#include "shell/testing/RecordingDialogEnd.h"

namespace qb::word_search {
namespace {

using qb::testing::RecordingDialogEnd;

WordSearchContent PetContent() {
    WordSearchContent content;
    content.modeInfos = {{"Classic", SortType::Alphabetical, false, false},
                         {"Timed", SortType::Length, true, false}};
    content.difficultyInfos = {{"Easy", 6, 6, 3, 3, 60, 5}};
    content.categoryInfos = {{"Pets", Color::Hex(0xC2410C), "pets.txt"}};
    content.allCategoryWords["Pets"] = {u"cat", u"dog", u"owl"};
    return content;
}

class WordSearchSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        Random::Seed(20);
        DeviceSettings::Install(&device);  // fresh lifecycle state: a quit in one test must not end the next
        ShellServices::Install(&ads, nullptr, nullptr);
        RecordingDialogEnd::Last().reset();
        DialogManager::RegisterTemplate("Dialog/DialogEnd",
                                        [] { return std::make_unique<RecordingDialogEnd>(); });
        app = std::make_unique<Application>(AppOptions{.headless = true, .width = 540, .height = 960});
        dialogs = app->persistentLayer().Add<DialogManager>();
        scene = app->sceneLayer().Add<WordSearchScene>(PetContent());
        scene->SetStretch();
        Frames(1);
    }
    void TearDown() override {
        app.reset();
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        DialogManager::RegisterTemplate("Dialog/DialogEnd", [] { return std::make_unique<DialogEnd>(); });
        ShellServices::Install(nullptr, nullptr, nullptr);
        DeviceSettings::Install(nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(1.0f / 60, false);
    }
    // A board from the worker: frames until it has come back (a real-time limit guards against a hang).
    void StartBoard(int mode = 0) {
        scene->controller().SetSelectedMode(mode);
        scene->controller().StartCategory(0);
        scene->ShowScreen(WordSearchScene::ScreenId::Game);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (scene->controller().ActiveBoardState() != BoardState::BoardActive &&
               std::chrono::steady_clock::now() < limit) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(scene->controller().ActiveBoardState(), BoardState::BoardActive);
        Frames(2);
    }
    Vec2 Centre(Position cell) const {
        const LetterGridView& grid = *FindGrid();
        return grid.LocalToWorld(grid_layout().CellCentre(cell.row, cell.col));
    }
    const LetterGridView* FindGrid() const { return scene->FindComponent<LetterGridView>(); }
    const GameLayout& grid_layout() const { return scene->FindComponent<GameScreen>()->layout(); }
    void DragWord(const WordPlacement& p) {
        const Vec2 from = Centre(p.startingPosition), to = Centre(p.LastPosition());
        app->events().PointerDown(1, from);
        Frames(1);
        for (int k = 1; k <= 6; ++k) {
            app->events().PointerMove(1, from + (to - from) * (k / 6.0f));
            Frames(1);
        }
        app->events().PointerUp(1, to);
        Frames(1);
    }

    DeviceSettings device;
    ScopedMemoryPrefs prefs;
    ScopedTempDataFolder data;
    testing::RecordingAds ads;
    std::unique_ptr<Application> app;
    DialogManager* dialogs = nullptr;
    WordSearchScene* scene = nullptr;
};

TEST_F(WordSearchSceneTest, ADragSnapsOnItsWayAndFindsTheWordOnRelease) {
    StartBoard();
    app->events().PointerDown(1, Centre({0, 0}));
    Frames(1);
    const GridSelection& selection = FindGrid()->selection();
    const std::pair<Position, Position> moves[] = {{{1, 3}, {0, 3}}, {{2, 1}, {2, 2}}, {{5, 4}, {5, 5}}};
    for (const auto& [over, end] : moves) {
        app->events().PointerMove(1, Centre(over));
        Frames(1);
        ASSERT_TRUE(selection.selecting());
        EXPECT_EQ(selection.end(), end) << over.row << "," << over.col;
    }
    if (const char* dir = std::getenv("QB_SCREENSHOT_DIR")) {
        app->Frame(0, true);
        app->SaveScreenshot((std::filesystem::path(dir) / "word-search-selecting.png").string());
    }
    // Off the grid the end stays where it was.
    app->events().PointerMove(1, Centre({0, 0}) - Vec2(400, 400));
    Frames(1);
    EXPECT_EQ(selection.end(), (Position{5, 5}));
    app->events().PointerUp(1, Centre({0, 0}) - Vec2(400, 400));
    Frames(1);
    EXPECT_FALSE(selection.selecting());

    DragWord(scene->controller().ActiveBoard()->wordPlacements.front());
    EXPECT_EQ(scene->controller().FoundCount(), 1);
    EXPECT_EQ(scene->controller().Highlights().size(), 1u);
}

TEST_F(WordSearchSceneTest, EveryWordFoundShowsTheGridThenTheEndCardWithTheTime) {
    StartBoard();
    Frames(120);  // two seconds of play
    for (const WordPlacement& p : scene->controller().ActiveBoard()->wordPlacements) DragWord(p);
    EXPECT_EQ(scene->controller().ActiveBoardState(), BoardState::Completed);
    Frames(30);
    EXPECT_FALSE(RecordingDialogEnd::Last());
    const float clock = scene->controller().ElapsedTime();
    Frames(60);
    ASSERT_TRUE(RecordingDialogEnd::Last());
    EXPECT_EQ(scene->controller().ElapsedTime(), clock);  // stopped at the end
    EXPECT_EQ(RecordingDialogEnd::Last()->title, "YOU WIN!");
    EXPECT_EQ(RecordingDialogEnd::Last()->line,
              "Complete! 3/3\xC2\xA0words in " + ClockText(static_cast<int>(clock), false));
    EXPECT_EQ(ads.interstitials, 2);  // the level start and the end

    // Replay: the same mode, difficulty and category at once.
    scene->controller().SetSelectedMode(1);
    Observer::Main().Notify(GameEventsConfig::OnReplayMiniGame);
    EXPECT_EQ(scene->controller().ActiveBoardState(), BoardState::Generating);
    EXPECT_EQ(scene->controller().ActiveMode()->modeName, "Classic");
    EXPECT_EQ(scene->screen(), WordSearchScene::ScreenId::Game);
}

TEST_F(WordSearchSceneTest, TheClockStopsBehindThePauseDialogAndOnTheMenu) {
    StartBoard(1);
    const float start = scene->controller().TimeLeft();
    dialogs->ShowDialog(DialogIndex::DialogPause);
    Frames(120);
    EXPECT_FLOAT_EQ(scene->controller().TimeLeft(), start);
    dialogs->HideDialog(DialogIndex::DialogPause);
    Frames(60);
    Time::SetTimeScale(1);
    Frames(60);
    const float afterPlay = scene->controller().TimeLeft();
    EXPECT_LT(afterPlay, start);
    scene->ShowScreen(WordSearchScene::ScreenId::Main);
    Frames(120);
    EXPECT_FLOAT_EQ(scene->controller().TimeLeft(), afterPlay);
}

TEST_F(WordSearchSceneTest, TheBackKeySavesAndPausesABoard) {
    StartBoard();
    app->events().KeyDown(Key::Back);
    EXPECT_FALSE(app->quitRequested());
    ASSERT_NE(DialogManager::Instance()->CurrentDialog(), nullptr);
    const auto saved = DataFolder::Current().Read(SaveData::kFileName);
    ASSERT_TRUE(saved);
    const auto read = SaveData::FromJson(*saved, SaveData::kFileName);
    ASSERT_TRUE(read && read->ActiveBoard);
    EXPECT_EQ(*read->ActiveBoard, *scene->controller().ActiveBoard());
}

TEST_F(WordSearchSceneTest, GoingToTheBackgroundSaves) {
    StartBoard();
    DragWord(scene->controller().ActiveBoard()->wordPlacements.front());
    device.RaisePause();
    const auto saved = DataFolder::Current().Read(SaveData::kFileName);
    ASSERT_TRUE(saved);
    const auto read = SaveData::FromJson(*saved, SaveData::kFileName);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FoundWords.size(), 1u);
}

}  // namespace
}  // namespace qb::word_search
