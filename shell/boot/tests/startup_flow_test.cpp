#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <limits>

#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/HeadlessDriver.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Tween.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Panel.h"
#include "shell/boot/GameCatalog.h"
#include "shell/boot/LoadingSceneMgr.h"
#include "shell/boot/ShellBoot.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/style/Handedness.h"
#include "shell/style/Palettes.h"
#include "shell/style/Style.h"
#include "shell/testing/RecordingAds.h"
#include "shell/views/ViewMgr.h"

namespace qb {
namespace {

class Recorder : public ObserverReceiver {
  public:
    void OnLevelStart(const ObserverParam* p) {
        if (auto* play = dynamic_cast<const ConfigParamPlayMiniGame*>(p)) names.push_back(play->nameGame);
    }
    std::vector<std::string> names;
};

class EmptyGameScene : public Scene {
  public:
    EmptyGameScene() : Scene("Mini-Test") {}
};

class StartupFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        GameSettingMgr::ResetSession();
        GameCatalog::Clear();
    }
    void TearDown() override {
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        GameCatalog::Clear();
    }
    // Runs the app until `done` or the time limit; returns the virtual time taken.
    float RunUntil(Application& app, const std::function<bool()>& done, float limit = 20) {
        float start = Time::unscaledTime();
        while (!done() && Time::unscaledTime() - start < limit) app.Frame(1.0f / 60, false);
        return Time::unscaledTime() - start;
    }
    static bool HubShown() {
        auto* views = ViewMgr::Instance();
        return views && views->NowView() && views->NowView()->name() == "StartView" &&
               SceneManager::Current()->currentName() == "1.Main";
    }
    ScopedTempDataFolder data;
    ScopedMemoryPrefs prefs;
};

TEST_F(StartupFlow, FirstRunLoadsTheHubOnceTheBarReaches075) {
    Application app({.headless = true, .width = 270, .height = 480});
    ShellBoot::Register(app);
    app.scenes().LoadScene(0);
    float loadedAt = RunUntil(app, [] { return SceneManager::Current()->currentName() == "1.Main"; });
    // 2 s start animation, 0.5 s to 0.1, then the 3.5 s tween to 0.9 passes 0.75 after about 2 s.
    EXPECT_GT(loadedAt, 4.2f);
    EXPECT_LT(loadedAt, 5.0f);
    RunUntil(app, HubShown);
    ASSERT_TRUE(HubShown());
    EXPECT_EQ(Prefs::GetInt("FirstTimeOpen"), 1);
    EXPECT_TRUE(Prefs::HasKey("DataPlayer"));
}

TEST_F(StartupFlow, LaterRunWithNoAdWaitsTheFullDelay) {
    Prefs::SetInt("FirstTimeOpen", 1);
    Application app({.headless = true, .width = 270, .height = 480});
    ShellBoot::Register(app);
    app.scenes().LoadScene(0);
    float loadedAt = RunUntil(app, [] { return SceneManager::Current()->currentName() == "1.Main"; });
    EXPECT_NEAR(loadedAt, 6.0f, 0.1f);  // 2 + 0.5 + 3.5
}

TEST_F(StartupFlow, HubTileEntersTheGameAndHomeReturnsToTheHub) {
    Prefs::SetInt("FirstTimeOpen", 1);
    Application app({.headless = true, .width = 270, .height = 480});
    ShellBoot::Register(app);
    app.sceneRegistry().Register("Mini-Test", [] { return std::make_unique<EmptyGameScene>(); });
    GameCatalog::Register({"Test Game", "Mini-Test", Color::Hex(0x2563EB), nullptr});
    app.scenes().LoadScene(0);
    RunUntil(app, HubShown);
    ASSERT_TRUE(HubShown());

    Recorder recorder;
    Observer::Main().AddObserver(GameEventsConfig::OnPlayMiniGame,
                                 BusHandler(&recorder, &Recorder::OnLevelStart));
    HeadlessDriver driver(app);
    ASSERT_EQ(driver.Execute("wait 0.5"), "");
    ASSERT_EQ(driver.Execute("tap-text Test Game"), "");
    RunUntil(app, [] { return SceneManager::Current()->currentName() == "Mini-Test"; });
    ASSERT_EQ(SceneManager::Current()->currentName(), "Mini-Test");
    app.Frame(1.0f / 60, false);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"Test Game", "Test_Game"}));
    EXPECT_EQ(GameSettingMgr::NameMiniGame, "Test Game");
    EXPECT_EQ(GameSettingMgr::LevelNumber, 1);

    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
    RunUntil(app, HubShown);
    EXPECT_TRUE(HubShown());
    Observer::Main().RemoveObserver(GameEventsConfig::OnPlayMiniGame,
                                    BusHandler(&recorder, &Recorder::OnLevelStart));
}

TEST_F(StartupFlow, GoingHomeAsksForAnInterstitialOnlyWhenShowInterAllIsSet) {
    Prefs::SetInt("FirstTimeOpen", 1);
    testing::RecordingAds ads;
    ShellServices::Install(&ads, nullptr, nullptr);
    Application app({.headless = true, .width = 270, .height = 480});
    ShellBoot::Register(app);
    app.scenes().LoadScene(0);
    RunUntil(app, HubShown);
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
    RunUntil(app, HubShown);
    EXPECT_EQ(ads.interstitials, 0);
    GameSettingMgr::_IsShowInterAll = true;
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
    RunUntil(app, [] { return !LoadingSceneMgr::Instance()->IsLoading(); });
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_TRUE(HubShown());
    ShellServices::Install(nullptr, nullptr, nullptr);
}

TEST_F(StartupFlow, HubTilesFitThePhoneTallAndTabletCanvases) {
    Prefs::SetInt("FirstTimeOpen", 1);
    for (auto [w, h] : {std::pair{540, 960}, std::pair{540, 1170}, std::pair{768, 1024}}) {
        GameCatalog::Clear();
        for (const char* name : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"})
            GameCatalog::Register({name, "Mini-Test", Color::Hex(0x2563EB), nullptr});
        Application app({.headless = true, .width = w, .height = h});
        ShellBoot::Register(app);
        app.scenes().LoadScene(0);
        RunUntil(app, HubShown);
        ASSERT_TRUE(HubShown());
        app.root().LayoutTree();
        int tiles = 0;
        std::function<void(Node&)> visit = [&](Node& n) {
            if (std::string(n.TypeName()) == "MiniGameButton") {
                ++tiles;
                Rect b = n.WorldBounds();
                EXPECT_GE(b.x, 0) << w << "x" << h;
                EXPECT_LE(b.x + b.w, app.canvasSize().x + 0.5f) << w << "x" << h;
                EXPECT_GE(b.w, 96);
            }
            for (auto& c : n.children()) visit(*c);
        };
        visit(app.root());
        EXPECT_EQ(tiles, 5);
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
    }
}

TEST_F(StartupFlow, UnknownSceneReturnsToTheHubAndASecondLoadIsRefused) {
    Prefs::SetInt("FirstTimeOpen", 1);
    Application app({.headless = true, .width = 270, .height = 480});
    ShellBoot::Register(app);
    app.scenes().LoadScene(0);
    RunUntil(app, HubShown);
    auto* loader = LoadingSceneMgr::Instance();
    ASSERT_NE(loader, nullptr);
    loader->LoadSceneByName("Mini-Missing", nullptr);
    EXPECT_FALSE(loader->IsLoading());  // recovered at once
    RunUntil(app, HubShown, 3);
    EXPECT_TRUE(HubShown());
    EXPECT_FALSE(loader->uiObject->activeSelf());

    loader->LoadSceneByIndex(1, nullptr);
    bool secondCalled = false;
    loader->LoadSceneByIndex(1, [&] { secondCalled = true; });  // refused while the first runs
    RunUntil(app, [&] { return !loader->IsLoading(); });
    EXPECT_FALSE(secondCalled);
}

TEST_F(StartupFlow, AQuickSecondTapOnTheHubStartsNothing) {
    Prefs::SetInt("FirstTimeOpen", 1);
    Application app({.headless = true, .width = 270, .height = 480});
    ShellBoot::Register(app);
    app.sceneRegistry().Register("Mini-Test", [] { return std::make_unique<EmptyGameScene>(); });
    GameCatalog::Register({"First", "Mini-Test", Color::Hex(0x2563EB), nullptr});
    GameCatalog::Register({"Second", "Mini-Missing", Color::Hex(0x2563EB), nullptr});
    app.scenes().LoadScene(0);
    RunUntil(app, HubShown);
    ASSERT_TRUE(HubShown());
    Recorder recorder;
    Observer::Main().AddObserver(GameEventsConfig::OnPlayMiniGame,
                                 BusHandler(&recorder, &Recorder::OnLevelStart));
    HeadlessDriver driver(app);
    ASSERT_EQ(driver.Execute("wait 0.5"), "");
    // The same tile twice, then the other one, while the hub fades out.
    for (const char* tap : {"tap-text First", "tap-text First", "tap-text Second"})
        ASSERT_EQ(driver.Execute(tap), "");
    RunUntil(app, [] { return SceneManager::Current()->currentName() == "Mini-Test"; });
    ASSERT_EQ(driver.Execute("wait 1"), "");
    EXPECT_EQ(SceneManager::Current()->currentName(), "Mini-Test");
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"First", "First"}));
    EXPECT_EQ(GameSettingMgr::NameMiniGame, "First");

    // Shown again, the hub takes a tap again.
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
    RunUntil(app, HubShown);
    ASSERT_EQ(driver.Execute("wait 0.5"), "");
    ASSERT_EQ(driver.Execute("tap-text First"), "");
    RunUntil(app, [] { return SceneManager::Current()->currentName() == "Mini-Test"; });
    app.Frame(1.0f / 60, false);
    EXPECT_EQ(recorder.names.size(), 4u);
    Observer::Main().RemoveObserver(GameEventsConfig::OnPlayMiniGame,
                                    BusHandler(&recorder, &Recorder::OnLevelStart));
}

TEST_F(StartupFlow, StartUpAppliesTheStoredVolumeFrameCapAndRenderScale) {
    Prefs::SetInt("FirstTimeOpen", 1);
    Prefs::SetString("DataPlayer", R"({"appSetting":{"volume":0.3,"fps":30,"resolution":0.5}})");
    DeviceSettings device;
    DeviceSettings::Install(&device);
    Audio::Mixer().SetMasterVolume(1);
    Application app({.headless = true, .width = 270, .height = 480});
    ShellBoot::Register(app);
    app.scenes().LoadScene(0);
    app.Frame(1.0f / 60, false);
    EXPECT_FLOAT_EQ(Audio::Mixer().MasterVolume(), 0.3f);
    EXPECT_EQ(device.TargetFrameRate(), 30);
    EXPECT_FLOAT_EQ(device.RenderScale(), 0.5f);
    // Later changes arrive through the settings and their topics.
    GameSettingMgr::_FPS(90);
    GameSettingMgr::_Resolution(0.8f);
    EXPECT_EQ(device.TargetFrameRate(), 90);
    EXPECT_FLOAT_EQ(device.RenderScale(), 0.8f);
    app.Draw();
    EXPECT_EQ(app.drawnWidth(), 216);  // 270 pixels at 80 %
    DeviceSettings::Install(nullptr);
    Audio::Mixer().SetMasterVolume(1);
}

TEST_F(StartupFlow, EachStoredComfortChoiceIsInForceBeforeTheFirstDraw) {
    struct Case {
        const char* stored;  // the settings' members
        std::function<bool(Application&)> inForce;
    };
    const Case cases[] = {
        // What the start scene built before the settings were read is recoloured too.
        {R"("theme":"dark")",
         [](Application& app) {
             auto* background = dynamic_cast<Panel*>(app.root().Find("Scene/StartScene/Background"));
             return style::IsDark() && background && background->color == style::kDarkRoles.header;
         }},
        {R"("textSize":"largest")",
         [](Application&) {
             return DeviceSettings::Current().TextScale() == comfort::TextScale(TextSize::Largest);
         }},
        {R"("textSize":"large")",
         [](Application&) {
             return DeviceSettings::Current().TextScale() == comfort::TextScale(TextSize::Large);
         }},
        {R"("reduceMotion":true)", [](Application&) { return Tweens::ReduceMotion(); }},
        {R"("music":false,"sound":true)",
         [](Application&) { return !Audio::Mixer().MusicOn() && Audio::Mixer().EffectsOn(); }},
        {R"("music":true,"sound":false)",
         [](Application&) { return Audio::Mixer().MusicOn() && !Audio::Mixer().EffectsOn(); }},
        {R"("leftHanded":true)", [](Application&) { return style::LeftHanded(); }},
        {R"("colorBlind":"blue-yellow")",
         [](Application&) {
             return style::CurrentColorBlindPalette() == style::ColorBlindPalette::BlueYellow;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetInt("FirstTimeOpen", 1);
        Prefs::SetString("DataPlayer", std::string(R"({"appSetting":{)") + c.stored + "}}");
        DeviceSettings device;
        DeviceSettings::Install(&device);
        {
            Application app({.headless = true, .width = 270, .height = 480});
            ShellBoot::Register(app);
            app.scenes().LoadScene(0);
            app.Frame(1.0f / 60, false);
            EXPECT_TRUE(c.inForce(app));
        }
        // Back to a new player's look for the next case.
        style::UseDarkRoles(false);
        Tweens::SetReduceMotion(false);
        style::SetLeftHanded(false);
        style::SetColorBlindPalette(style::ColorBlindPalette::Off);
        Audio::Mixer().SetMusicOn(true);
        Audio::Mixer().SetEffectsOn(true);
        DeviceSettings::Install(nullptr);
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
    }
}

TEST_F(StartupFlow, TheHourOfPlayCountStopsAtTheLimitInsteadOfWrapping) {
    const auto now = std::chrono::system_clock::from_time_t(1'767'000'000);
    Time::SetWallClock([now] { return now; });
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const std::string hour = std::to_string(local.tm_hour) + ":";
    constexpr int kMax = std::numeric_limits<int>::max();
    for (auto [before, after] : {std::pair{5, 6}, std::pair{kMax - 1, kMax}, std::pair{kMax, kMax}}) {
        SCOPED_TRACE(before);
        Prefs::SetString("DataPlayer", R"({"timeplay":")" + hour + std::to_string(before) + R"("})");
        Application app({.headless = true, .width = 270, .height = 480});
        ShellBoot::Register(app);
        app.scenes().LoadScene(0);
        app.Frame(1.0f / 60, false);
        const std::string stored = Prefs::GetString("DataPlayer", "");
        EXPECT_NE(stored.find("\"timeplay\":\"" + hour + std::to_string(after) + "\""), std::string::npos)
            << stored;
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
    }
    Time::SetWallClock(nullptr);
}

}  // namespace
}  // namespace qb
