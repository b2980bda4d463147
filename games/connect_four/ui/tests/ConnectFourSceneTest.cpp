// The game screen in a headless app with the shell's dialogs, loader and sound manager: input to the
// board, the menu's buttons, the end dialog after the winning line, and the answers on the bus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/connect_four/ui/ConnectFourScene.h"
#include "games/connect_four/ui/ConnectFourScenes.h"
#include "games/connect_four/ui/TurnPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/HeadlessDriver.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Tween.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/boot/GameCatalog.h"
#include "shell/boot/LoadingSceneMgr.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/dialogs/DialogDifficulty.h"
#include "shell/dialogs/DialogEnd.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/sound/SoundMgr.h"
#include "shell/testing/RecordingAds.h"

namespace qb::connect_four {
namespace {

class TopicCount : public ObserverReceiver {
  public:
    explicit TopicCount(const char* topic) : _topic(topic) {
        Observer::Main().AddObserver(_topic, BusHandler(this, &TopicCount::On));
    }
    ~TopicCount() override { Observer::Main().RemoveObserver(_topic, BusHandler(this, &TopicCount::On)); }
    void On(const ObserverParam*) { ++count; }
    int count = 0;

  private:
    const char* _topic;
};

class ConnectFourSceneTest : public ::testing::Test {
  protected:
    ConnectFourSceneTest() {
        Time::Reset();
        GameSettingMgr::ResetSession();
        Random::Seed(11);
        ShellServices::Install(&ads, nullptr, nullptr);
        dialogs = app.persistentLayer().Add<DialogManager>();
        app.persistentLayer().Add<LoadingSceneMgr>()->order = 100;
        app.persistentLayer().Add<SoundMgr>();
        RegisterConnectFourScenes(app);
        app.scenes().LoadScene(ConnectFourMenuFlow::kSceneName);
        Frames(3);
    }
    ~ConnectFourSceneTest() override {
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        GameSettingMgr::ResetSession();
        GameCatalog::Clear();
        ShellServices::Install(nullptr, nullptr, nullptr);
    }

    void Frames(int n) { driver.RunFrames(n); }
    void Seconds(float s) { driver.RunFrames(static_cast<int>(s * 60 + 0.5f)); }
    ConnectFourScene& Scene() { return *dynamic_cast<ConnectFourScene*>(app.scenes().current()); }
    const GameController& Game() { return Scene().controller(); }
    void TapColumn(int column) { driver.Tap(Scene().layout().HeldCentre(column)); }
    // Drops into each column in turn, waiting for every landing, win check and the next piece.
    void Play(const std::vector<int>& columns) {
        for (int column : columns) {
            TapColumn(column);
            Seconds(1.2f);
        }
    }
    std::string Do(const std::string& line) { return driver.Execute(line); }
    bool Visible(const std::string& path) { return driver.FindVisible(path) != nullptr; }
    TurnPanel& Turn() { return *Scene().FindComponent<TurnPanel>(); }
    std::string Status() { return Scene().frame()->StatusLabel()->text; }

    ScopedMemoryPrefs prefs;
    ScopedTempDataFolder folder;
    Observer bus;
    CapturingLogSink logs;
    testing::RecordingAds ads;
    Application app{{.headless = true, .width = 540, .height = 960}};
    HeadlessDriver driver{app};
    DialogManager* dialogs = nullptr;
};

TEST_F(ConnectFourSceneTest, RegistersItsSceneAndHubTileAndOpensWithTheMenuAndTheBanner) {
    EXPECT_TRUE(app.sceneRegistry().Has("Mini-ConnectFour"));
    ASSERT_EQ(GameCatalog::Games().size(), 1u);
    EXPECT_EQ(GameCatalog::Games()[0].displayName, "Connect Four");
    EXPECT_EQ(GameCatalog::Games()[0].sceneName, "Mini-ConnectFour");
    EXPECT_TRUE(GameCatalog::Games()[0].drawIcon);
    EXPECT_EQ(ads.banner, true);
    EXPECT_TRUE(Visible("Mini-ConnectFour/Menu"));
    EXPECT_TRUE(Game().isLoading());
    EXPECT_TRUE(GameSettingMgr::_IsOnMenu);
    // Presses on the board do nothing while the menu is up.
    TapColumn(3);
    Seconds(1);
    EXPECT_EQ(Game().field().CountOf(Piece::Blue), 0);
}

TEST_F(ConnectFourSceneTest, TwoPlayersDropWhereTheyTapAndTheTurnLabelFollows) {
    ASSERT_EQ(Do("tap-text Two Players"), "");
    Seconds(0.3f);
    EXPECT_FALSE(Visible("Mini-ConnectFour/Menu"));
    EXPECT_FALSE(GameSettingMgr::_IsWithAI);
    EXPECT_EQ(Status(), "Player 1's turn");
    EXPECT_TRUE(Turn().chip(Piece::Blue)->toMove());

    TapColumn(4);
    Seconds(1);
    EXPECT_EQ(Game().field().Get(4, 5), Piece::Blue);
    EXPECT_EQ(Status(), "Player 2's turn");
    EXPECT_TRUE(Turn().chip(Piece::Red)->toMove());
    EXPECT_FALSE(Turn().chip(Piece::Blue)->toMove());

    // The held piece follows the pointer above the grid before it is dropped.
    app.events().PointerMove(0, Scene().layout().HeldCentre(6));
    Frames(1);
    ASSERT_TRUE(Game().heldPiece());
    EXPECT_FLOAT_EQ(Game().heldPiece()->position.x, 6);
    TapColumn(4);
    Seconds(1);
    EXPECT_EQ(Game().field().Get(4, 4), Piece::Red);
}

TEST_F(ConnectFourSceneTest, TheWinningLineShowsForAMomentBeforeTheEndDialogOpens) {
    ASSERT_EQ(Do("tap-text Two Players"), "");
    Seconds(0.3f);
    Play({0, 1, 0, 1, 0, 1});
    TapColumn(0);
    for (int i = 0; i < 120 && !Game().gameOver(); ++i) Frames(1);
    ASSERT_TRUE(Game().gameOver());
    ASSERT_FALSE(Game().winningLines().empty());
    EXPECT_EQ(Turn().resultLabel()->text, "Player 1 Wins");
    EXPECT_EQ(Status(), "");
    Seconds(ConnectFourScene::kShowLineSeconds - 0.1f);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
    Seconds(0.2f);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogEnd");
    Seconds(0.5f);
    auto* end = dynamic_cast<DialogEnd*>(dialogs->OnGetDialog(DialogIndex::DialogEnd));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->Title()->text, "PLAYER 1 WINS");
    EXPECT_EQ(end->MiddleLabel()->text, "Player 1 lined up four in 4 moves");
    EXPECT_EQ(end->look(), DialogEnd::Look::Win);
    EXPECT_TRUE(Visible("DialogEnd/Panel/BtnReplay"));
}

TEST_F(ConnectFourSceneTest, TheComputerButtonAsksForTheStrengthAndStartsAtTheChoice) {
    ASSERT_EQ(Do("tap-text Play vs Computer"), "");
    Seconds(0.5f);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogDifficulty");
    EXPECT_TRUE(Game().isLoading());
    auto* dialog = dynamic_cast<DialogDifficulty*>(dialogs->OnGetDialog(DialogIndex::DialogDifficulty));
    ASSERT_NE(dialog, nullptr);
    dialog->DifficultySlider()->SetValue(2);
    ASSERT_EQ(Do("tap DialogDifficulty/Panel/BtnSelect"), "");
    Seconds(0.6f);
    EXPECT_EQ(GameSettingMgr::_Difficulty, Difficulty::Hard);
    EXPECT_TRUE(GameSettingMgr::_IsWithAI);
    EXPECT_FALSE(Game().isLoading());
    EXPECT_EQ(Game().typePlay(), PlayType::AI);
    EXPECT_EQ(Game().aiType(), AIType::hard);
    EXPECT_FALSE(Visible("Mini-ConnectFour/Menu"));
    // Whoever started, the computer has answered by now and the human is to move.
    Seconds(1.5f);
    EXPECT_EQ(Status(), "Your turn");
}

TEST_F(ConnectFourSceneTest, ClosingTheDifficultyDialogKeepsTheMenu) {
    ASSERT_EQ(Do("tap-text Play vs Computer"), "");
    Seconds(0.5f);
    ASSERT_EQ(Do("tap DialogDifficulty/Panel/BtnExit"), "");
    Seconds(0.6f);
    EXPECT_TRUE(Game().isLoading());
    EXPECT_TRUE(Visible("Mini-ConnectFour/Menu"));
}

TEST_F(ConnectFourSceneTest, BackBringsTheMenuBackDuringAGameAndGoesToTheHubFromIt) {
    TopicCount home(GameEventsConfig::OnBackHomeMenu);
    EXPECT_FALSE(Visible("TopBar/BtnPause"));  // nothing to pause on the menu
    ASSERT_EQ(Do("tap-text Two Players"), "");
    Seconds(0.3f);
    EXPECT_TRUE(Visible("TopBar/BtnPause"));
    ASSERT_EQ(Do("tap TopBar/BtnBack"), "");
    Seconds(0.3f);
    EXPECT_TRUE(Game().isLoading());
    EXPECT_TRUE(Visible("Mini-ConnectFour/Menu"));
    EXPECT_FALSE(Visible("TopBar/BtnPause"));
    EXPECT_EQ(home.count, 0);
    ASSERT_EQ(Do("tap TopBar/BtnBack"), "");
    EXPECT_EQ(home.count, 1);
}

TEST_F(ConnectFourSceneTest, TheBackKeyPausesAGameAndLeavesTheMenu) {
    TopicCount home(GameEventsConfig::OnBackHomeMenu);
    ASSERT_EQ(Do("tap-text Two Players"), "");
    Seconds(0.3f);
    ASSERT_EQ(Do("back"), "");
    Seconds(0.3f);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogPause");
    ASSERT_EQ(Do("tap DialogPause/Panel/BtnContinue"), "");
    Seconds(0.5f);
    ASSERT_EQ(Do("tap TopBar/BtnBack"), "");
    Seconds(0.3f);
    ASSERT_EQ(Do("back"), "");
    EXPECT_EQ(home.count, 1);
}

TEST_F(ConnectFourSceneTest, ThePauseDialogHoldsAFallingPieceUntilItCloses) {
    ASSERT_EQ(Do("tap-text Two Players"), "");
    Seconds(0.3f);
    TapColumn(2);
    ASSERT_TRUE(Game().fallingPiece());
    ASSERT_EQ(Do("tap TopBar/BtnPause"), "");
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogPause");
    const float progress = Game().fallingPiece()->progress();
    Seconds(1);
    ASSERT_TRUE(Game().fallingPiece());
    EXPECT_FLOAT_EQ(Game().fallingPiece()->progress(), progress);
    ASSERT_EQ(Do("tap DialogPause/Panel/BtnContinue"), "");
    Seconds(1);
    EXPECT_FALSE(Game().fallingPiece());
    EXPECT_EQ(Game().field().Get(2, 5), Piece::Blue);
}

TEST_F(ConnectFourSceneTest, LevelReplayStartsTheSameGameAgainWithoutTheMenu) {
    ASSERT_EQ(Do("tap-text Two Players"), "");
    Seconds(0.3f);
    Play({3});
    ASSERT_EQ(Game().field().CountOf(Piece::Blue), 1);
    Observer::Main().Notify(GameEventsConfig::OnReplayMiniGame);
    Seconds(0.5f);
    EXPECT_EQ(Game().field().CountOf(Piece::Blue), 0);
    EXPECT_FALSE(Game().isLoading());
    EXPECT_EQ(Game().typePlay(), PlayType::Dual);
    EXPECT_FALSE(Visible("Mini-ConnectFour/Menu"));
    EXPECT_EQ(bus.CountObservers(GameEventsConfig::OnReplayMiniGame), 1u);
}

}  // namespace
}  // namespace qb::connect_four
