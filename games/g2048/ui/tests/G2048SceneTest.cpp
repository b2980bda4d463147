#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "games/g2048/ui/BoardView.h"
#include "games/g2048/ui/G2048Scene.h"
#include "games/g2048/ui/ScoreCard.h"
#include "games/g2048/ui/SwipeInput.h"
#include "games/g2048/ui/TileView.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Tween.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/dialogs/DialogEnd.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/style/Style.h"
#include "shell/testing/RecordingAds.h"
#include "shell/testing/RecordingDialogEnd.h"

namespace qb::g2048 {
namespace {

// The shell's end dialog, remembering what it was opened with.
using qb::testing::RecordingDialogEnd;

class HomeRecorder : public ObserverReceiver {
  public:
    void OnBackHomeMenu(const ObserverParam*) { ++calls; }
    int calls = 0;
};

class G2048SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        Random::Seed(2048);
        ShellServices::Install(&ads, nullptr, nullptr);
        RecordingDialogEnd::Last().reset();
        DialogManager::RegisterTemplate("Dialog/DialogEnd",
                                        [] { return std::make_unique<RecordingDialogEnd>(); });
    }
    void TearDown() override {
        app.reset();
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        DialogManager::RegisterTemplate("Dialog/DialogEnd", [] { return std::make_unique<DialogEnd>(); });
        ShellServices::Install(nullptr, nullptr, nullptr);
    }

    G2048Scene& Open(BoardSetup setup = BoardSetup::Classic(), int width = 540, int height = 960) {
        app = std::make_unique<Application>(AppOptions{.headless = true, .width = width, .height = height});
        dialogs = app->persistentLayer().Add<DialogManager>();
        scene = app->sceneLayer().Add<G2048Scene>(std::move(setup));
        scene->SetStretch();
        Frames(1);
        return *scene;
    }
    // A position of the player's choosing, with no tiles from the new game.
    Tile* Place(Vector2Int cell, int stateIndex) { return scene->game().board().PlaceTile(cell, stateIndex); }
    void ClearBoard() {
        scene->game().board().ClearBoard();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(1.0f / 60, false);
    }
    bool RunUntil(const std::function<bool()>& done, float limit = 2) {
        for (float t = 0; t < limit && !done(); t += 1.0f / 60) Frames(1);
        return done();
    }
    void Tap(Node& node) {
        const Vec2 p = node.WorldCenter();
        app->events().PointerDown(1, p);
        Frames(1);
        app->events().PointerUp(1, p);
        Frames(1);
    }
    std::string ScoreText() const { return scene->scoreCard()->value()->text; }
    std::string BestText() const { return scene->bestCard()->value()->text; }

    ScopedTempDataFolder data;  // a save of one test must not be offered in the next
    ScopedMemoryPrefs prefs;
    testing::RecordingAds ads;
    std::unique_ptr<Application> app;
    DialogManager* dialogs = nullptr;
    G2048Scene* scene = nullptr;
};

TEST_F(G2048SceneTest, OpensWithANewGameTheBestScoreAndTheBanner) {
    Prefs::SetInt("hiscore", 64);
    Open();
    EXPECT_EQ(ads.banner, true);
    EXPECT_EQ(scene->game().board().tiles().size(), 2u);
    ASSERT_EQ(scene->boardView()->views().size(), 2u);
    for (const auto& [id, view] : scene->boardView()->views()) {
        EXPECT_EQ(view->Text(), "2");
        EXPECT_EQ(view->pop(), TileView::Pop::Spawn);
    }
    EXPECT_EQ(ScoreText(), "0");
    EXPECT_EQ(BestText(), "64");
}

struct WindowSize {
    const char* name;
    int width, height;
};

class G2048SwipeTest : public G2048SceneTest, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(G2048SwipeTest, DragNeedsFiftyScreenPixelsWhateverTheCanvasScale) {
    Open(BoardSetup::Classic(), GetParam().width, GetParam().height);
    ClearBoard();
    Tile* tile = Place({0, 3}, 0);
    Frames(1);
    const float scale = app->fit().scale;
    const Vec2 start = scene->boardView()->WorldCenter();

    // 49 pixels upwards on screen: nothing moves.
    app->events().PointerDown(1, start);
    app->events().PointerMove(1, start - Vec2(0, 49 / scale));
    app->events().PointerUp(1, start - Vec2(0, 49 / scale));
    Frames(1);
    EXPECT_EQ(tile->cell()->coordinates, (Vector2Int{0, 3}));
    EXPECT_FALSE(scene->game().board().waiting());

    // 50 pixels: a swipe up, towards row 0.
    app->events().PointerDown(1, start);
    app->events().PointerMove(1, start - Vec2(0, 50 / scale));
    EXPECT_EQ(tile->cell()->coordinates, (Vector2Int{0, 0}));
    EXPECT_TRUE(scene->game().board().waiting());
    app->events().PointerUp(1, start - Vec2(0, 50 / scale));
}

INSTANTIATE_TEST_SUITE_P(Windows, G2048SwipeTest,
                         ::testing::Values(WindowSize{"Small", 540, 960}, WindowSize{"Phone", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(G2048SceneTest, SecondFingerDoesNotSteerTheSwipe) {
    Open();
    ClearBoard();
    Tile* tile = Place({3, 3}, 0);
    Frames(1);
    const Vec2 start = scene->boardView()->WorldCenter();
    app->events().PointerDown(1, start);
    app->events().PointerDown(2, start + Vec2(0, 200));
    app->events().PointerMove(2, start + Vec2(-300, 200));
    EXPECT_EQ(tile->cell()->coordinates, (Vector2Int{3, 3}));
    app->events().PointerMove(1, start + Vec2(0, -300));
    EXPECT_EQ(tile->cell()->coordinates, (Vector2Int{3, 0}));
}

TEST_F(G2048SceneTest, ArrowKeysSwipeAndTheBackKeyPausesWhichStopsThem) {
    Open();
    ClearBoard();
    Tile* tile = Place({3, 0}, 0);
    app->events().KeyDown(Key::Left);
    EXPECT_EQ(tile->cell()->coordinates, (Vector2Int{0, 0}));
    ASSERT_TRUE(RunUntil([&] { return !scene->game().board().waiting(); }));

    app->events().KeyDown(Key::Back);
    ASSERT_TRUE(RunUntil([&] { return dialogs->GetNameCurrentDialog() == "DialogPause"; }));
    app->events().KeyDown(Key::Right);
    EXPECT_EQ(tile->cell()->coordinates, (Vector2Int{0, 0}));
    EXPECT_FALSE(scene->game().board().waiting());
}

TEST_F(G2048SceneTest, MergingTileGlidesUnderItsTargetWhichPopsWithTheNewNumberOnArrival) {
    Open();
    ClearBoard();
    const int target = Place({0, 0}, 0)->id();
    const int merging = Place({1, 0}, 0)->id();
    Frames(1);
    BoardView& board = *scene->boardView();
    app->events().KeyDown(Key::Left);
    Frames(2);

    ASSERT_NE(board.ViewOf(merging), nullptr);
    const float x = board.ViewOf(merging)->position.x;
    EXPECT_GT(x, board.CellRect({0, 0}).Center().x);
    EXPECT_LT(x, board.CellRect({1, 0}).Center().x);
    EXPECT_LT(board.ViewOf(merging)->order, board.ViewOf(target)->order);
    EXPECT_EQ(board.ViewOf(target)->Text(), "2");  // the new number waits for the merge to land
    EXPECT_EQ(ScoreText(), "4");

    ASSERT_TRUE(RunUntil([&] { return board.ViewOf(merging) == nullptr; }));
    EXPECT_EQ(board.ViewOf(target)->Text(), "4");
    EXPECT_EQ(board.ViewOf(target)->pop(), TileView::Pop::Merge);
    EXPECT_GT(board.ViewOf(target)->scale.x, 1.0f);
    Frames(20);
    EXPECT_EQ(board.ViewOf(target)->scale.x, 1.0f);
    EXPECT_EQ(board.views().size(), 2u);  // the target and the tile spawned after the swipe
}

TEST_F(G2048SceneTest, GameOverOpensTheEndDialogWithTheScoreAndReplayStartsAfresh) {
    Open(BoardSetup{2, 1, BoardSetup::ClassicTileStates()});
    ClearBoard();
    Place({0, 0}, 0);
    Place({1, 0}, 0);
    app->events().KeyDown(Key::Left);  // 4, then a 2 arrives: no swipe is left
    ASSERT_TRUE(RunUntil([&] { return scene->game().isGameOver(); }));
    // The last merge stays in view before the card covers it.
    Frames(50);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
    ASSERT_TRUE(RunUntil([&] { return dialogs->GetNameCurrentDialog() == "DialogEnd"; }));

    ASSERT_TRUE(RecordingDialogEnd::Last());
    EXPECT_EQ(RecordingDialogEnd::Last()->endState, EnumDialogEndState::Lose);
    EXPECT_EQ(RecordingDialogEnd::Last()->title, "GAME OVER");
    EXPECT_EQ(RecordingDialogEnd::Last()->line, "New best! Score 4");
    EXPECT_EQ(RecordingDialogEnd::Last()->typeShow, EnumDialogEndTypeShow::Text);
    EXPECT_EQ(RecordingDialogEnd::Last()->txtShow, std::vector<std::string>{"4"});
    EXPECT_EQ(ScoreText(), "4");
    EXPECT_EQ(BestText(), "4");
    EXPECT_EQ(Prefs::GetInt("hiscore"), 4);

    Frames(30);  // the dialog has faded in
    auto* end = dynamic_cast<DialogEnd*>(dialogs->CurrentDialog());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->Title()->text, "GAME OVER");
    EXPECT_EQ(end->look(), DialogEnd::Look::Lose);
    Tap(*end->ReplayButton());
    ASSERT_TRUE(RunUntil([&] { return scene->game().score() == 0 && !scene->game().isGameOver(); }));
    Frames(1);
    EXPECT_EQ(ScoreText(), "0");
    EXPECT_EQ(BestText(), "4");
    EXPECT_EQ(scene->boardView()->views().size(), 2u);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
}

TEST_F(G2048SceneTest, BackControlAsksForTheHubAndPauseOpensThePauseDialog) {
    Open();
    HomeRecorder recorder;
    Observer::Main().AddObserver(GameEventsConfig::OnBackHomeMenu,
                                 BusHandler(&recorder, &HomeRecorder::OnBackHomeMenu));
    Tap(*scene->frame()->BackButton());
    EXPECT_EQ(recorder.calls, 1);
    Observer::Main().RemoveObserver(GameEventsConfig::OnBackHomeMenu,
                                    BusHandler(&recorder, &HomeRecorder::OnBackHomeMenu));

    Tap(*scene->frame()->PauseButton());
    EXPECT_TRUE(RunUntil([&] { return dialogs->GetNameCurrentDialog() == "DialogPause"; }));
}

TEST_F(G2048SceneTest, LeavingTheScreenStopsListening) {
    const std::size_t before = Observer::Main().CountObservers(GameEventsConfig::OnReplayMiniGame);
    Open();
    EXPECT_EQ(Observer::Main().CountObservers(GameEventsConfig::OnReplayMiniGame), before + 1);
    scene->Destroy();
    Frames(1);
    EXPECT_EQ(Observer::Main().CountObservers(GameEventsConfig::OnReplayMiniGame), before);
    app->events().KeyDown(Key::Left);  // nobody left to answer; must not reach the old screen
    Observer::Main().Notify(GameEventsConfig::OnReplayMiniGame);
}

class G2048LateBoardTest : public G2048SceneTest, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(G2048LateBoardTest, EveryNumberFitsItsTileAtAReadableSize) {
    Open(BoardSetup::Classic(), GetParam().width, GetParam().height);
    ClearBoard();
    for (int i = 0; i < 16; ++i) Place({i % 4, i / 4}, i + 1);  // 4 up to 131072
    Frames(20);
    ASSERT_EQ(scene->boardView()->views().size(), 16u);
    for (const auto& [id, view] : scene->boardView()->views()) {
        const float cell = view->size.x;
        TextStyle text;
        text.size = TileView::FontSizeFor(view->shown().number, cell);
        text.bold = true;
        const Vec2 measured = app->renderer().MeasureText(view->Text(), text);
        EXPECT_LE(measured.x, cell * 0.84f) << view->Text();
        EXPECT_GE(text.size, style::kFontSmall) << view->Text();  // never below the smallest text
    }
    const auto shot =
        std::filesystem::path(::testing::TempDir()) / ("g2048-late-" + std::string(GetParam().name) + ".png");
    EXPECT_TRUE(app->SaveScreenshot(shot.string()));
}

INSTANTIATE_TEST_SUITE_P(Screens, G2048LateBoardTest,
                         ::testing::Values(WindowSize{"Phone", 540, 960}, WindowSize{"TallPhone", 540, 1170},
                                           WindowSize{"Tablet", 720, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qb::g2048
