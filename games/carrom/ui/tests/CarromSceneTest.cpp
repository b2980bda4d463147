// The game screen in a headless app with the shell's dialogs, loader and sound manager: the menu's way
// back to the hub, the back key in a match, leaving a match only on a second press, and Replay going
// straight into the same kind of match.
#include <gtest/gtest.h>

#include <string>

#include "games/carrom/ui/CarromScene.h"
#include "games/carrom/ui/CarromScenes.h"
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
#include "shell/dialogs/DialogManager.h"
#include "shell/sound/SoundMgr.h"
#include "shell/testing/RecordingAds.h"

namespace qb::carrom {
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

class CarromSceneTest : public ::testing::Test {
  protected:
    CarromSceneTest() {
        Time::Reset();
        GameSettingMgr::ResetSession();
        CarromScene::s_replay.reset();
        Random::Seed(5);
        ShellServices::Install(&ads, nullptr, nullptr);
        app.persistentLayer().Add<DialogManager>();
        app.persistentLayer().Add<LoadingSceneMgr>()->order = 100;
        app.persistentLayer().Add<SoundMgr>();
        RegisterCarromScenes(app);
        app.scenes().LoadScene(CarromScene::kSceneName);
        Seconds(0.5f);
    }
    ~CarromSceneTest() override {
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        GameSettingMgr::ResetSession();
        GameCatalog::Clear();
        ShellServices::Install(nullptr, nullptr, nullptr);
        CarromScene::s_replay.reset();
    }

    void Seconds(float s) { driver.RunFrames(static_cast<int>(s * 60 + 0.5f)); }
    CarromScene& Scene() { return *dynamic_cast<CarromScene*>(app.scenes().current()); }
    std::string Do(const std::string& line) { return driver.Execute(line); }
    bool Visible(const std::string& path) { return driver.FindVisible(path) != nullptr; }

    ScopedMemoryPrefs prefs;
    ScopedTempDataFolder folder;
    Observer bus;
    CapturingLogSink logs;
    testing::RecordingAds ads;
    Application app{{.headless = true, .width = 540, .height = 960}};
    HeadlessDriver driver{app};
};

TEST_F(CarromSceneTest, RegistersItsTileAndTheMenuGoesBackToTheHubAfterItsSlide) {
    ASSERT_EQ(GameCatalog::Games().size(), 1u);
    EXPECT_EQ(GameCatalog::Games()[0].displayName, "Carrom");
    EXPECT_TRUE(Visible("Mini-Carrom/Menu"));
    EXPECT_FALSE(Visible("Mini-Carrom/TopBar/BtnPause")) << "nothing to pause on the menu";
    TopicCount home(GameEventsConfig::OnBackHomeMenu);
    ASSERT_EQ(Do("back"), "");
    EXPECT_EQ(home.count, 0) << "the slide-out plays first";
    Seconds(0.5f);
    EXPECT_EQ(home.count, 1);
}

TEST_F(CarromSceneTest, InAMatchTheBackKeyPausesAndTheBackArrowAsksFirst) {
    ASSERT_EQ(Do("tap-text Two Players"), "");
    Seconds(1);
    EXPECT_TRUE(Scene().match().started());
    EXPECT_FALSE(Visible("Mini-Carrom/Menu"));
    ASSERT_EQ(Do("back"), "");
    Seconds(0.5f);
    EXPECT_TRUE(Visible("DialogPause"));
    ASSERT_EQ(Do("tap DialogPause/Panel/BtnContinue"), "");
    Seconds(1);

    ASSERT_EQ(Do("tap BtnBack"), "");
    EXPECT_TRUE(Scene().match().started()) << "one press only warns";
    EXPECT_EQ(Do("expect-text Press again to leave the match"), "");
    ASSERT_EQ(Do("tap BtnBack"), "");
    Seconds(0.5f);
    EXPECT_FALSE(Scene().match().started());
    EXPECT_TRUE(Visible("Mini-Carrom/Menu"));
}

TEST_F(CarromSceneTest, ReplayStartsTheSameKindOfMatchWithoutTheMenu) {
    ASSERT_EQ(Do("tap-text Hard"), "");
    ASSERT_EQ(Do("tap-text Play vs Computer"), "");
    Seconds(1);
    ASSERT_TRUE(Scene().match().started());
    Observer::Main().Notify(GameEventsConfig::OnReplayMiniGame);
    Seconds(2);
    CarromScene& fresh = Scene();
    EXPECT_TRUE(fresh.match().started());
    EXPECT_TRUE(fresh.match().config().vsComputer);
    EXPECT_EQ(fresh.match().config().difficulty[1], 2);
    EXPECT_EQ(fresh.match().shotCount(), 0);
    EXPECT_FALSE(Visible("Mini-Carrom/Menu"));
    EXPECT_EQ(bus.CountObservers(GameEventsConfig::OnReplayMiniGame), 1u);
}

TEST(CarromComputerShotLine, SaysWhatTheComputersShotDid) {
    struct Row {
        std::vector<CoinKind> pocketed;
        bool foul, lifeLost;
        const char* line;
    };
    const Row rows[] = {
        {{CoinKind::Black}, false, false, "Computer pocketed a black"},
        {{CoinKind::Black, CoinKind::Red}, false, false, "Computer pocketed a black and the red"},
        {{CoinKind::Black, CoinKind::Black, CoinKind::White},
         false,
         false,
         "Computer pocketed a black and 2 more"},
        {{}, false, false, "Computer pocketed nothing"},
        {{CoinKind::Black}, true, true, "Computer fouled: a life lost"},
        {{}, true, false, "Computer fouled"},
    };
    for (const Row& row : rows) EXPECT_EQ(ComputerShotLine(row.pocketed, row.foul, row.lifeLost), row.line);
}

TEST(CarromEndCardLine, AFoulEndingPutsTheScoreOnItsOwnLine) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"You ran out of lives \xC2\xB7 You 0 \xC2\xB7 Computer 1",
         "You ran out of lives\nYou 0 \xC2\xB7 Computer 1"},
        {"Player 2 ran out of lives \xC2\xB7 Player 1 3 \xC2\xB7 Player 2 2",
         "Player 2 ran out of lives\nPlayer 1 3 \xC2\xB7 Player 2 2"},
        {"You 9 \xC2\xB7 Computer 4", "You 9 \xC2\xB7 Computer 4"},
    };
    for (const auto& c : cases) EXPECT_EQ(EndCardLine(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace qb::carrom
