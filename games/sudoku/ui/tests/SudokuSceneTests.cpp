// The Sudoku scene's own rules, without a window: the pause dialog's Replay, the clock behind popups, the
// back key one screen at a time, and the save when the application is paused.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "games/sudoku/ui/GroupRow.h"
#include "games/sudoku/ui/NewGamePopup.h"
#include "games/sudoku/ui/SettingsPopup.h"
#include "games/sudoku/ui/SudokuScene.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/storage/DataFolder.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"

namespace qb::sudoku {
namespace {

// A solved pattern with five open cells: (0,0) (0,1) (1,0) (1,1) (4,4).
std::vector<PuzzleGroupData> Groups() {
    std::vector<int> solution(81), puzzle(81);
    for (int i = 0; i < 81; ++i) solution[i] = puzzle[i] = ((i / 9) * 3 + (i / 9) / 3 + i % 9) % 9;
    for (int i : {0, 1, 9, 10, 40}) puzzle[i] = -1;
    PuzzleGroupData easy;
    easy.groupId = "easy";
    easy.displayName = "Easy";
    easy.puzzleFiles = {PuzzleFile::FormatLine(1, 3, 3, solution, puzzle)};
    return {easy};
}

struct TopicCounter : ObserverReceiver {
    int count = 0;
    void On(const ObserverParam*) { ++count; }
};

class SudokuSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Frame();  // Start: the save is read and the menu shows
    }
    void TearDown() override { Time::Reset(); }

    // The clock takes at most a quarter second a frame, so longer spans run as several frames.
    void Frame(float seconds = 1.0f / 60) {
        do {
            const float step = std::min(seconds, 0.25f);
            Time::Advance(step);
            scene->UpdateTree();
            seconds -= step;
        } while (seconds > 1e-6f);
    }
    GameManager& game() { return scene->game(); }
    PuzzleData& puzzle() { return *game().ActivePuzzleData(); }
    // The game screen's back arrow: one screen up, to the menu.
    void TapBackArrow() {
        auto* back = dynamic_cast<Button*>(scene->Find("GameFrame/TopBar/BtnBack"));
        ASSERT_NE(back, nullptr);
        back->Click(PointerEvent{});
    }
    void Place(int row, int col, int number) {
        game().Board().SelectCell(row, col);
        game().Board().SetNumber(number);
    }

    // A bus of the test's own, gone with it: a process-wide one would outlive the tween state at exit.
    Observer bus;
    ScopedTempDataFolder folder;
    std::unique_ptr<SudokuScene> scene = std::make_unique<SudokuScene>(Groups());
};

TEST_F(SudokuSceneTest, ReplayFromThePauseDialogRestartsThePuzzleFromItsGivens) {
    ASSERT_TRUE(game().PlayNewGame(0));
    Place(0, 0, puzzle().GetCorrectNumber(0, 0));
    game().Board().ToggleNotes();
    Place(4, 4, 1);
    Frame(3);
    const int seed = puzzle().seed;

    Observer::Main().Notify(GameEventsConfig::OnReplayMiniGame);

    EXPECT_EQ(scene->screen(), SudokuScene::ScreenId::Game);
    EXPECT_EQ(puzzle().seed, seed);
    EXPECT_EQ(puzzle().elapsedTime, 0);
    EXPECT_TRUE(puzzle().undoStack.empty());
    EXPECT_EQ(puzzle().GetCellType(0, 0), CellType::Blank);
    EXPECT_TRUE(puzzle().GetNotes(4, 4).empty());
    EXPECT_EQ(puzzle().GetCellType(0, 2), CellType::Clue);
    EXPECT_FALSE(game().Board().isNotesOn());

    // From the menu there is nothing to replay.
    TapBackArrow();
    Place(0, 0, 5);
    const std::vector<CellData> before = puzzle().cellData;
    Observer::Main().Notify(GameEventsConfig::OnReplayMiniGame);
    EXPECT_EQ(scene->screen(), SudokuScene::ScreenId::Main);
    EXPECT_EQ(puzzle().cellData[0].placedNumber, before[0].placedNumber);
}

TEST_F(SudokuSceneTest, TheClockRunsOnlyOnTheGameScreenWithNothingInFront) {
    Frame(2);
    ASSERT_TRUE(game().PlayNewGame(0));
    Frame(1);
    EXPECT_NEAR(puzzle().elapsedTime, 1, 1e-3);

    auto* settings = dynamic_cast<SettingsPopup*>(scene->Find("SettingsPopup"));
    ASSERT_NE(settings, nullptr);
    settings->Open();
    Frame(5);
    EXPECT_NEAR(puzzle().elapsedTime, 1, 1e-3);
    settings->Close();
    Frame(1);
    EXPECT_NEAR(puzzle().elapsedTime, 2, 1e-3);

    TapBackArrow();
    Frame(4);
    EXPECT_NEAR(puzzle().elapsedTime, 2, 1e-3);
}

TEST_F(SudokuSceneTest, BackGoesOneScreenAtATimeAndSavesOnTheWay) {
    TopicCounter home;
    Observer::Main().AddObserver(GameEventsConfig::OnBackHomeMenu, BusHandler(&home, &TopicCounter::On));
    ASSERT_TRUE(game().PlayNewGame(0));
    Place(0, 0, 3);

    TapBackArrow();
    EXPECT_EQ(scene->screen(), SudokuScene::ScreenId::Main);
    const auto save = nlohmann::json::parse(DataFolder::Current().Read(GameManager::SavePath()).value_or(""),
                                            nullptr, false);
    ASSERT_TRUE(save.contains("activePuzzle"));
    EXPECT_EQ(save["activePuzzle"]["savedCells"][0]["placedNumber"], 3);
    EXPECT_EQ(home.count, 0);

    EXPECT_TRUE(scene->frame()->OnBackKey());
    EXPECT_EQ(home.count, 1);
    Observer::Main().RemoveObserver(GameEventsConfig::OnBackHomeMenu, BusHandler(&home, &TopicCounter::On));
}

TEST_F(SudokuSceneTest, ANewGameOverOneInProgressAsksFirst) {
    ASSERT_TRUE(game().PlayNewGame(0));
    Place(0, 0, 3);
    TapBackArrow();
    auto* ask = dynamic_cast<NewGamePopup*>(scene->Find("NewGamePopup"));
    ASSERT_NE(ask, nullptr);
    auto tap = [&](const char* path) {
        auto* button = dynamic_cast<Button*>(scene->Find(path));
        ASSERT_NE(button, nullptr);
        button->Click(PointerEvent{});
    };

    tap("MainScreen/Group_easy");
    EXPECT_TRUE(ask->IsShown());
    EXPECT_EQ(scene->screen(), SudokuScene::ScreenId::Main);
    tap("NewGamePopup/Card/BtnKeepPlaying");
    EXPECT_FALSE(ask->IsShown());
    EXPECT_EQ(puzzle().cellData[0].placedNumber, 3);  // kept

    tap("MainScreen/Group_easy");
    tap("NewGamePopup/Card/BtnNewGame");
    EXPECT_EQ(scene->screen(), SudokuScene::ScreenId::Game);
    EXPECT_EQ(puzzle().cellData[0].placedNumber, -1);  // a fresh puzzle
}

TEST_F(SudokuSceneTest, PausingTheApplicationSavesThePuzzleWithItsTime) {
    ASSERT_TRUE(game().PlayNewGame(0));
    Frame(2.5f);
    DeviceSettings::Current().RaisePause();
    DeviceSettings::Current().RaiseResume();

    const auto save = nlohmann::json::parse(DataFolder::Current().Read(GameManager::SavePath()).value_or(""),
                                            nullptr, false);
    ASSERT_TRUE(save.contains("activePuzzle"));
    EXPECT_NEAR(save["activePuzzle"]["elapsedTime"].get<float>(), 2.5f, 1e-3);

    // A new scene (the next run) continues the same puzzle at the same time.
    scene = std::make_unique<SudokuScene>(Groups());
    Frame(0);
    ASSERT_NE(game().ActivePuzzleData(), nullptr);
    EXPECT_EQ(game().ActivePuzzleTimeStr(), "00:02");
}

// A group whose file has nothing to play (here its one line gives every cell) is shown as unavailable
// with the reason, does not press, and keeps its progress when asked for a puzzle anyway.
TEST(SudokuSceneGroups, AGroupWithNoPlayablePuzzleShowsAsUnavailable) {
    Time::Reset();
    Observer bus;
    ScopedTempDataFolder folder;
    std::vector<PuzzleGroupData> groups = Groups();
    std::vector<int> solution(81);
    for (int i = 0; i < 81; ++i) solution[i] = ((i / 9) * 3 + (i / 9) / 3 + i % 9) % 9;
    PuzzleGroupData full;
    full.groupId = "full";
    full.displayName = "Full";
    full.puzzleFiles = {PuzzleFile::FormatLine(1, 3, 3, solution, solution), "not a puzzle"};
    groups.push_back(full);
    auto scene = std::make_unique<SudokuScene>(std::move(groups));
    Time::Advance(1.0f / 60);
    scene->UpdateTree();

    auto* row = dynamic_cast<Button*>(scene->Find("MainScreen/Group_full"));
    auto* progress = dynamic_cast<Label*>(scene->Find("MainScreen/Group_full/Progress"));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(row->interactable);
    EXPECT_EQ(progress->text, GroupRow::kUnavailableText);
    EXPECT_TRUE(dynamic_cast<Button*>(scene->Find("MainScreen/Group_easy"))->interactable);

    row->Click(PointerEvent{});
    EXPECT_EQ(scene->screen(), SudokuScene::ScreenId::Main);
    EXPECT_FALSE(scene->game().PlayNewGame("full"));
    EXPECT_EQ(scene->game().puzzleGroups()[1].shiftAmount, 0);
    EXPECT_TRUE(scene->game().puzzleGroups()[1].playedPuzzles.empty());
    scene.reset();
    Time::Reset();
}

// A 9 x 9 game, then a 6 x 6 one started with no frame in between (two taps in one frame, or taps while
// the app is paused): the pad must not keep keys 7 to 9 for the next tap, nor let a stale key reach the
// board.
TEST(SudokuScenePad, TheNumberPadMatchesTheBoardBeforeTheNextFrame) {
    Time::Reset();
    Observer bus;
    ScopedTempDataFolder folder;
    std::vector<PuzzleGroupData> groups = Groups();
    std::vector<int> solution(36), puzzle(36);
    for (int i = 0; i < 36; ++i) {
        const int r = i / 6, c = i % 6;
        solution[i] = puzzle[i] = (3 * (r % 2) + r / 2 + c) % 6;
    }
    ASSERT_EQ(PuzzleFile::CheckSolution(2, 3, solution), "");
    for (int i : {0, 1, 7, 20}) puzzle[i] = -1;
    PuzzleGroupData six;
    six.groupId = "six";
    six.displayName = "6 x 6";
    six.puzzleFiles = {PuzzleFile::FormatLine(1, 2, 3, solution, puzzle)};
    groups.push_back(six);
    auto scene = std::make_unique<SudokuScene>(std::move(groups));
    auto frame = [&] {
        Time::Advance(1.0f / 60);
        scene->UpdateTree();
        scene->LayoutTree();
    };
    auto key = [&](int number) {
        return dynamic_cast<Button*>(scene->Find("GameScreen/NumberPad/Num_" + std::to_string(number)));
    };
    frame();
    ASSERT_TRUE(scene->game().PlayNewGame("easy"));
    frame();
    ASSERT_NE(key(9), nullptr);
    EXPECT_TRUE(key(9)->ActiveInHierarchy());

    scene->game().OnCompletionPopupClosed(false);  // back to the menu, as the back arrow does
    ASSERT_TRUE(scene->game().PlayNewGame("six"));
    for (int number = 7; number <= 9; ++number) EXPECT_FALSE(key(number)->ActiveInHierarchy()) << number;
    EXPECT_TRUE(key(6)->ActiveInHierarchy());

    CapturingLogSink log;
    scene->game().Board().SelectCell(0, 0);
    key(8)->Click(PointerEvent{});
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(scene->game().ActivePuzzleData()->GetCellType(0, 0), CellType::Blank);
    scene.reset();
    Time::Reset();
}

}  // namespace
}  // namespace qb::sudoku
