// The comfort choices: each is stored, applied at once, and after a restart applied again by the start-up
// path (SettingsEffects::ApplyStored, which GameMgr runs before the first frame). A damaged stored name
// gives one warning and the default.
#include "shell/data/ComfortSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioRecordingMixer.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceSettings.h"
#include "platform/routines/Tween.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/DataAPIController.h"
#include "shell/data/DataPath.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/data/SettingsEffects.h"
#include "shell/style/Style.h"

namespace qb {
namespace {

class ComfortSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DeviceSettings::Install(&device);
        Audio::Install(&mixer);
    }
    void TearDown() override {
        style::UseDarkRoles(false);
        Tweens::SetReduceMotion(false);
        Audio::Install(nullptr);
        DeviceSettings::Install(nullptr);
    }
    // A new run on the same store: the device, the roles and the tweens as a fresh process has them.
    void Restart() {
        api.reset();
        style::UseDarkRoles(false);
        Tweens::SetReduceMotion(false);
        device.SetTextScale(1.0f);
        api = std::make_unique<DataAPIController>();
        api->OnInit(nullptr);
        SettingsEffects::ApplyStored();
    }
    std::string Stored(const char* path) {
        DataBaseModel stored;
        stored.CreateData();
        return stored.ReadValue(path)->dump();
    }

    ScopedMemoryPrefs prefs;
    DeviceSettings device;
    RecordingAudioMixer mixer;
    Observer bus;
    std::unique_ptr<DataAPIController> api = [] {
        auto a = std::make_unique<DataAPIController>();
        a->OnInit(nullptr);
        return a;
    }();
};

struct Topic : ObserverReceiver {
    int count = 0;
    void On(const ObserverParam*) { ++count; }
};

TEST_F(ComfortSettingsTest, EachChoiceIsAppliedAtOnceStoredAndAppliedAgainAfterARestart) {
    struct Case {
        const char* name;
        std::function<void()> choose;
        std::function<bool()> applied;  // what the choice does, seen from outside
        const char* path;
        const char* stored;
        const char* topic;
    };
    const Case cases[] = {
        {"dark theme", [] { GameSettingMgr::_Theme(ThemeChoice::Dark); }, [] { return style::IsDark(); },
         DataPath::Theme, "\"dark\"", GameEventsConfig::OnChangeTheme},
        {"largest text", [] { GameSettingMgr::_TextSize(TextSize::Largest); },
         [this] { return device.TextScale() == comfort::TextScale(TextSize::Largest); }, DataPath::TextSize,
         "\"largest\"", GameEventsConfig::OnChangeTextSize},
        {"large text", [] { GameSettingMgr::_TextSize(TextSize::Large); },
         [this] { return device.TextScale() == comfort::TextScale(TextSize::Large); }, DataPath::TextSize,
         "\"large\"", GameEventsConfig::OnChangeTextSize},
        {"reduce motion", [] { GameSettingMgr::_ReduceMotion(true); }, [] { return Tweens::ReduceMotion(); },
         DataPath::ReduceMotion, "true", GameEventsConfig::OnChangeReduceMotion},
        {"left-handed", [] { GameSettingMgr::_LeftHanded(true); },
         [] { return GameSettingMgr::_LeftHanded(); }, DataPath::LeftHanded, "true",
         GameEventsConfig::OnChangeLeftHanded},
        {"blue-yellow palette", [] { GameSettingMgr::_ColorBlind(ColorBlindPalette::BlueYellow); },
         [] { return GameSettingMgr::_ColorBlind() == ColorBlindPalette::BlueYellow; }, DataPath::ColorBlind,
         "\"blue-yellow\"", GameEventsConfig::OnChangeColorBlind},
    };
    for (const Case& c : cases) {
        Topic topic;
        bus.AddObserver(c.topic, {&topic, &Topic::On});
        c.choose();
        EXPECT_TRUE(c.applied()) << c.name << " at once";
        EXPECT_EQ(topic.count, 1) << c.name;
        EXPECT_EQ(Stored(c.path), c.stored) << c.name;
        bus.RemoveObserver(c.topic, {&topic, &Topic::On});
        Restart();
        EXPECT_TRUE(c.applied()) << c.name << " after a restart";
    }
}

TEST_F(ComfortSettingsTest, SystemThemeFollowsTheDesktopWhenItIsKnownAndIsLightOtherwise) {
    GameSettingMgr::_Theme(ThemeChoice::Dark);
    GameSettingMgr::_Theme(ThemeChoice::System);
    EXPECT_FALSE(style::IsDark()) << "nothing known: light";
    device.SetSystemPrefersDark(true);
    Restart();
    EXPECT_TRUE(style::IsDark());
    GameSettingMgr::_Theme(ThemeChoice::Light);
    EXPECT_FALSE(style::IsDark());
}

TEST_F(ComfortSettingsTest, DamagedChoicesWarnAndReadAsTheDefaultsWhileOtherSettingsStay) {
    CapturingLogSink log;
    Prefs::SetString(DataPath::DataKey, R"({"appSetting":{"volume":0.5,"theme":"purple","textSize":7,)"
                                        R"("reduceMotion":"yes","colorBlind":"red-green"}})");
    Restart();
    EXPECT_EQ(GameSettingMgr::_Theme(), ThemeChoice::System);
    EXPECT_EQ(GameSettingMgr::_TextSize(), TextSize::Normal);
    EXPECT_FALSE(GameSettingMgr::_ReduceMotion());
    EXPECT_EQ(GameSettingMgr::_ColorBlind(), ColorBlindPalette::RedGreen) << "a good name is kept";
    EXPECT_FLOAT_EQ(GameSettingMgr::_Volume(), 0.5f);
    EXPECT_FALSE(style::IsDark());
    EXPECT_EQ(device.TextScale(), 1.0f);
    EXPECT_TRUE(log.Contains("appSetting/theme \"purple\" is not a theme"))
        << testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("appSetting/textSize")) << "wrong type named";
    EXPECT_TRUE(log.Contains("appSetting/reduceMotion"));
}

TEST_F(ComfortSettingsTest, ADocumentFromBeforeTheChoicesReadsTheDefaultsWithoutAWarning) {
    CapturingLogSink log;
    Prefs::SetString(DataPath::DataKey, R"({"appSetting":{"volume":0.5,"fps":60}})");
    Restart();
    EXPECT_EQ(GameSettingMgr::_Theme(), ThemeChoice::System);
    EXPECT_EQ(GameSettingMgr::_TextSize(), TextSize::Normal);
    EXPECT_EQ(GameSettingMgr::_ColorBlind(), ColorBlindPalette::Off);
    EXPECT_FALSE(GameSettingMgr::_LeftHanded());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace qb
