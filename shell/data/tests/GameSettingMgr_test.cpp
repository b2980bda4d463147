#include "shell/data/GameSettingMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioRecordingMixer.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/Haptics.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/DataAPIController.h"
#include "shell/data/DataPath.h"

namespace qb {
namespace {

class GameSettingMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DeviceSettings::Install(&device);
        Audio::Install(&mixer);
        Haptics::Install(&haptics);
        api.OnInit(nullptr);
        for (const char* t : {GameEventsConfig::OnChangeSound, GameEventsConfig::OnChangeFPS,
                              GameEventsConfig::OnChangeResolution})
            counters.push_back(Counter{t});
        for (Counter& c : counters) bus.AddObserver(c.topic, {&c, &Counter::On});
    }
    void TearDown() override {
        Haptics::Install(nullptr);
        Audio::Install(nullptr);
        DeviceSettings::Install(nullptr);
    }
    struct Counter : ObserverReceiver {
        explicit Counter(const char* t) : topic(t) {}
        const char* topic;
        int count = 0;
        void On(const ObserverParam*) { ++count; }
    };
    int Count(const char* topic) {
        for (Counter& c : counters)
            if (std::string(c.topic) == topic) return c.count;
        return -1;
    }
    float StoredFloat(const char* path) {
        DataBaseModel stored;
        stored.CreateData();
        return stored.ReadData<float>(path);
    }

    ScopedMemoryPrefs prefs;
    DeviceSettings device;
    RecordingAudioMixer mixer;
    RecordingHaptics haptics;
    Observer bus;
    DataAPIController api;
    std::vector<Counter> counters;
};

TEST_F(GameSettingMgrTest, VolumeSetsTheListenerStoresAndNotifiesOnce) {
    GameSettingMgr::_Volume(0.4f);
    EXPECT_FLOAT_EQ(Audio::Mixer().MasterVolume(), 0.4f);
    EXPECT_FLOAT_EQ(StoredFloat(DataPath::Volume), 0.4f);
    EXPECT_FLOAT_EQ(GameSettingMgr::_Volume(), 0.4f);
    EXPECT_EQ(Count(GameEventsConfig::OnChangeSound), 1);
}

TEST_F(GameSettingMgrTest, SoundAndMusicSwitchEffectsAndTunesUnderTheVolume) {
    GameSettingMgr::_Volume(0.4f);
    GameSettingMgr::_Sound(false);
    EXPECT_FALSE(Audio::Mixer().EffectsOn());
    EXPECT_TRUE(Audio::Mixer().MusicOn());
    EXPECT_FLOAT_EQ(Audio::Mixer().MasterVolume(), 0.4f) << "the volume slider keeps its value";
    EXPECT_FALSE(GameSettingMgr::_Sound());
    GameSettingMgr::_Music(false);
    EXPECT_FALSE(Audio::Mixer().MusicOn());
    EXPECT_FALSE(GameSettingMgr::_Music());
    GameSettingMgr::_Sound(true);
    GameSettingMgr::_Music(true);
    EXPECT_TRUE(Audio::Mixer().EffectsOn());
    EXPECT_TRUE(Audio::Mixer().MusicOn());
    EXPECT_EQ(Count(GameEventsConfig::OnChangeSound), 5);
}

TEST_F(GameSettingMgrTest, EachSetterStoresAndNotifiesItsOwnTopic) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::function<bool()> stored;
        const char* topic;  // null: notifies nothing
    };
    const Case cases[] = {
        {"resolution", [] { GameSettingMgr::_Resolution(0.75f); },
         [] { return GameSettingMgr::_Resolution() == 0.75f; }, GameEventsConfig::OnChangeResolution},
        {"fps", [] { GameSettingMgr::_FPS(0.5f); }, [] { return GameSettingMgr::_FPS() == 0.5f; },
         GameEventsConfig::OnChangeFPS},
        {"vibrate", [] { GameSettingMgr::_Vibrate(true); }, [] { return GameSettingMgr::_Vibrate(); },
         nullptr},
        {"targetedAbs", [] { GameSettingMgr::_TargetedAbs(true); },
         [] { return GameSettingMgr::_TargetedAbs(); }, nullptr},
        {"rate", [] { GameSettingMgr::IsRate(true); }, [] { return GameSettingMgr::IsRate(); }, nullptr},
        {"rateNumber", [] { GameSettingMgr::RateNumber(5); },
         [] { return GameSettingMgr::RateNumber() == 5; }, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<int> before;
        for (Counter& counter : counters) before.push_back(counter.count);
        c.write();
        EXPECT_TRUE(c.stored()) << c.name;
        for (std::size_t i = 0; i < counters.size(); ++i) {
            bool mine = c.topic && std::string(c.topic) == counters[i].topic;
            EXPECT_EQ(counters[i].count - before[i], mine ? 1 : 0) << c.name << " / " << counters[i].topic;
        }
    }
    DataBaseModel stored;
    stored.CreateData();
    EXPECT_EQ(stored.ReadData<int>(DataPath::RateNumber), 5);
    EXPECT_TRUE(stored.ReadData<bool>(DataPath::TargetedAbs));
}

TEST_F(GameSettingMgrTest, IsVibratePulsesOnlyWhenVibrationIsOn) {
    GameSettingMgr::IsVibrate(true);
    EXPECT_EQ(haptics.Count(HapticPulse::Kind::LightImpact), 0);
    GameSettingMgr::_Vibrate(true);
    GameSettingMgr::IsVibrate(false);
    EXPECT_EQ(haptics.Count(HapticPulse::Kind::LightImpact), 0);
    GameSettingMgr::IsVibrate(true);
    EXPECT_EQ(haptics.Count(HapticPulse::Kind::LightImpact), 1);
}

TEST(GameSettingMgrSessionTest, InitialValues) {
    GameSettingMgr::ResetSession();
    EXPECT_EQ(GameSettingMgr::NameMiniGame, "");
    EXPECT_EQ(GameSettingMgr::_Difficulty, Difficulty::Medium);
    EXPECT_EQ(static_cast<int>(Difficulty::Easy), 0);
    EXPECT_EQ(static_cast<int>(Difficulty::Hard), 2);
    EXPECT_FALSE(GameSettingMgr::_IsWithAI);
    EXPECT_FALSE(GameSettingMgr::_IsShowInterAll);
    EXPECT_EQ(GameSettingMgr::_currentMiniGame, nullptr);
    EXPECT_EQ(GameSettingMgr::TimePlayMiniGame, 0.0f);
}

}  // namespace
}  // namespace qb
