#include "shell/data/DataBaseModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/data/DataPath.h"

namespace qb {
namespace {

class DataBaseModelTest : public ::testing::Test {
  protected:
    void TearDown() override { DataTrigger::Clear(); }
    DataValue Stored() { return DataValue::parse(Prefs::GetString(DataPath::DataKey)); }
    ScopedMemoryPrefs prefs;
    CapturingLogSink log;
    DataBaseModel model;
};

TEST_F(DataBaseModelTest, FreshStoreGetsTheDefaultDocumentSavedInOrder) {
    int called = 0;
    model.CreateData([&] { ++called; });
    EXPECT_EQ(called, 1);
    const DataValue doc = Stored();
    std::vector<std::string> top, setting;
    for (auto it = doc.begin(); it != doc.end(); ++it) top.push_back(it.key());
    for (auto it = doc["appSetting"].begin(); it != doc["appSetting"].end(); ++it)
        setting.push_back(it.key());
    EXPECT_EQ(top, (std::vector<std::string>{"appSetting", "notifi_default", "timeplay", "soundfavour"}));
    EXPECT_EQ(setting, (std::vector<std::string>{"vibrate", "targetedAbs", "sound", "rated", "music",
                                                 "ratenumber", "volume", "resolution", "fps", "theme",
                                                 "textSize", "reduceMotion", "leftHanded", "colorBlind"}));
    EXPECT_EQ(doc["appSetting"]["ratenumber"], 2);
    EXPECT_EQ(doc["appSetting"]["sound"], true);
    EXPECT_TRUE(doc["soundfavour"].is_array());
    EXPECT_EQ(model.ReadData<std::string>(DataPath::TimePlay), "");
}

TEST_F(DataBaseModelTest, StoredDocumentLoadsIgnoringUnknownAndEmptyingMissingMembers) {
    Prefs::SetString(DataPath::DataKey,
                     R"({"appSetting":{"volume":0.25,"future":1},"timeplay":"9:3","extra":[1,2]})");
    model.CreateData();
    EXPECT_FLOAT_EQ(model.ReadData<float>(DataPath::Volume), 0.25f);
    EXPECT_FALSE(model.ReadData<bool>(DataPath::Sound)) << "missing member reads as its type's empty value";
    EXPECT_EQ(model.ReadData<int>(DataPath::RateNumber), 0);
    EXPECT_EQ(model.ReadData<std::string>(DataPath::TimePlay), "9:3");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(DataBaseModelTest, UnreadableTextGivesDefaultsOnceAndIsKeptUntilAPlayerChange) {
    const char* cases[] = {"{not json", "[1,2,3]", "42"};
    for (const char* text : cases) {
        Prefs::SetString(DataPath::DataKey, text);
        log.Clear();
        DataBaseModel m;
        m.CreateData();
        EXPECT_EQ(m.appData, AppData{}) << text;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << text;
        m.UpdateData(DataPath::TimePlay, std::string("14:1"), {}, DataBaseModel::SaveMode::KeepUnreadable);
        m.SaveData(DataBaseModel::SaveMode::KeepUnreadable);  // the save at quit
        EXPECT_EQ(Prefs::GetString(DataPath::DataKey), text) << "bookkeeping must not replace it";
        m.UpdateData(DataPath::Vibrate, true);  // the player changes a setting
        EXPECT_EQ(Stored()["appSetting"]["vibrate"], true) << text;
        EXPECT_EQ(Stored()["timeplay"], "14:1") << text;
    }
}

TEST_F(DataBaseModelTest, StoredValueOfAnotherTypeIsUnreadable) {
    Prefs::SetInt(DataPath::DataKey, 3);
    EXPECT_FALSE(model.LoadData());
    EXPECT_TRUE(model.HoldsUnreadableStoredText());
}

TEST_F(DataBaseModelTest, WrongTypedMemberReadsEmptyWithOneWarning) {
    Prefs::SetString(DataPath::DataKey, R"({"appSetting":{"volume":"loud","sound":true,"fps":"x"}})");
    EXPECT_TRUE(model.LoadData());
    EXPECT_FLOAT_EQ(model.ReadData<float>(DataPath::Volume), 0.0f);
    EXPECT_TRUE(model.ReadData<bool>(DataPath::Sound));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(DataBaseModelTest, UpdateCallsBackFiresEachLevelThenSaves) {
    model.CreateData();
    std::vector<std::string> order;
    DataTrigger::Register(DataPath::AppSetting, [&](const DataValue& v) {
        order.push_back("appSetting");
        EXPECT_EQ(v["volume"], 0.4);
    });
    DataTrigger::Register(DataPath::Volume, [&](const DataValue& v) {
        order.push_back("volume");
        EXPECT_EQ(v, 0.4);
        EXPECT_NE(Stored()["appSetting"]["volume"], 0.4) << "saved after the events";
    });
    EXPECT_TRUE(model.UpdateData(DataPath::Volume, 0.4f, [&] { order.push_back("callback"); }));
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "appSetting", "volume"}));
    EXPECT_EQ(Stored()["appSetting"]["volume"], 0.4) << "stored as 0.4, not 0.4000000059604645";
    EXPECT_FLOAT_EQ(model.ReadData<float>(DataPath::Volume), 0.4f);
}

TEST_F(DataBaseModelTest, WrongPathOrTypeChangesNothing) {
    model.CreateData();
    const AppData before = model.appData;
    EXPECT_FALSE(model.UpdateData("appSetting/nope", true));
    EXPECT_FALSE(model.UpdateData(DataPath::Volume, std::string("loud")));
    EXPECT_FALSE(model.UpdateData(DataPath::SoundFavour, std::vector<int>{1}));
    EXPECT_EQ(model.appData, before);
    EXPECT_EQ(model.ReadData<int>("no/such"), 0);
    EXPECT_EQ(model.ReadData<bool>(DataPath::TimePlay), false);
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

TEST_F(DataBaseModelTest, WholeObjectAndListRoundTrip) {
    model.CreateData();
    AppSetting s;
    s.fps = 0.5f;
    s.ratenumber = 7;
    EXPECT_TRUE(model.UpdateData(DataPath::AppSetting, s));
    EXPECT_TRUE(model.UpdateData(DataPath::SoundFavour, std::vector<std::string>{"rain"}));
    DataBaseModel reread;
    reread.CreateData();
    EXPECT_EQ(reread.ReadData<AppSetting>(DataPath::AppSetting), s);
    EXPECT_EQ(reread.ReadData<std::vector<std::string>>(DataPath::SoundFavour),
              std::vector<std::string>{"rain"});
}

}  // namespace
}  // namespace qb
