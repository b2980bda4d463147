#include <gtest/gtest.h>

#include <memory>

#include "games/line_clear/ui/BoardView.h"
#include "games/line_clear/ui/LineClearScene.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Tween.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/boot/ShellServices.h"
#include "shell/dialogs/DialogIndex.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/style/Style.h"
#include "shell/testing/RecordingAds.h"

namespace qb::line_clear {
namespace {

class LineClearSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        Random::Seed(13);
        ShellServices::Install(&ads, nullptr, nullptr);
    }
    void Open() {
        app = std::make_unique<Application>(AppOptions{.headless = true, .width = 540, .height = 960});
        dialogs = app->persistentLayer().Add<DialogManager>();
        scene = app->sceneLayer().Add<LineClearScene>();
        scene->SetStretch();
        Frames(1);
    }
    void TearDown() override {
        app.reset();
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        ShellServices::Install(nullptr, nullptr, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(1.0f / 60, false);
    }
    void Drag(Vec2 from, Vec2 to) {
        app->events().PointerDown(1, from);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            app->events().PointerMove(1, Vec2::Lerp(from, to, static_cast<float>(i) / 10));
            Frames(1);
        }
        app->events().PointerUp(1, to);
        Frames(1);
    }
    const NextViewer& Slot(int i) const {
        return scene->game().offers().listView[static_cast<std::size_t>(i)];
    }

    ScopedMemoryPrefs prefs;
    testing::RecordingAds ads;
    std::unique_ptr<Application> app;
    DialogManager* dialogs = nullptr;
    LineClearScene* scene = nullptr;
};

TEST_F(LineClearSceneTest, APieceLetGoOverACellWhereItFitsDropsThere) {
    Open();
    EXPECT_EQ(ads.banner, true);
    const Offsets blocks = Slot(1).listBlock;
    const Cell at = scene->game().grid().PosValidPiece(blocks);
    const Vec2 to = LineClearScene::PointerForDrop(scene->layout().board, 10, 10, blocks, at);
    Drag(scene->layout().slots[1].Center(), to);
    EXPECT_EQ(Slot(1).state, ViewerState::Null);
    const auto cells = Grid(10, 10).Targets(blocks, at.row, at.col);
    for (const Cell& c : cells)
        EXPECT_TRUE(scene->game().grid().Occupied(c.row, c.col)) << c.row << "," << c.col;
    EXPECT_EQ(scene->game().score().scoreInt, static_cast<int>(blocks.size()));
}

TEST_F(LineClearSceneTest, APieceLetGoOffTheBoardGoesBackToItsSlot) {
    Open();
    const Types type = Slot(0).myType;
    Drag(scene->layout().slots[0].Center(), {scene->layout().board.x + 10, 60});
    EXPECT_EQ(Slot(0).state, ViewerState::Show);
    EXPECT_EQ(Slot(0).myType, type);
    EXPECT_EQ(scene->game().grid().FilledCount(), 0);
}

TEST_F(LineClearSceneTest, TheSoundButtonTurnsEffectsOffAndOnAndShowsWhichItIs) {
    Open();
    auto* sound = dynamic_cast<Button*>(scene->Find("GameFrame/TopBar/BtnSound"));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(style::IconOf(*sound), style::Icon::Sound);
    const Vec2 at = sound->WorldTransform().Apply({0, 0});
    for (const int on : {0, 1}) {
        app->events().PointerDown(1, at);
        Frames(1);
        app->events().PointerUp(1, at);
        Frames(1);
        EXPECT_EQ(Prefs::GetInt(Settings::kSound, 1), on);
        EXPECT_EQ(style::IconOf(*sound), on ? style::Icon::Sound : style::Icon::SoundOff);
    }
}

TEST_F(LineClearSceneTest, TheBackKeyPausesAndAPauseThenStillWritesTheSnapshot) {
    Open();
    app->events().KeyDown(Key::Back);
    Frames(30);
    ASSERT_EQ(dialogs->GetNameCurrentDialog(), DialogIndexName(DialogIndex::DialogPause));
    EXPECT_EQ(scene->game().state(), MainState::Pause);
    // The dialog holds the game: a drag does nothing.
    Drag(scene->layout().slots[0].Center(), scene->layout().board.Center());
    EXPECT_EQ(scene->game().grid().FilledCount(), 0);
    DeviceSettings::Current().RaisePause();
    EXPECT_EQ(Prefs::GetInt(Settings::kContinue), 1);
    EXPECT_EQ(Prefs::GetString(Settings::kContinueData), EncodeSnapshot(scene->game().Snapshot()));
    DeviceSettings::Current().RaiseResume();
    EXPECT_EQ(Prefs::GetInt(Settings::kContinue), 0);
}

TEST_F(LineClearSceneTest, ALostBoardShowsItselfForASecondThenTheEndCardWaitsBehindThePause) {
    std::string cells;
    for (int i = 0; i < 100; ++i) cells += i == 0 ? "0-" : "1-";
    Prefs::SetInt(Settings::kContinue, 1);
    Prefs::SetString(Settings::kContinueData, cells + "+15+O1-0++");
    Open();
    ASSERT_EQ(scene->game().state(), MainState::GameOver);
    scene->frame()->OpenPause();
    Frames(120);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), DialogIndexName(DialogIndex::DialogPause));
    dialogs->HideDialog(DialogIndex::DialogPause);
    Frames(40);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
    Frames(60);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), DialogIndexName(DialogIndex::DialogEnd));
}

}  // namespace
}  // namespace qb::line_clear
