#include <gtest/gtest.h>

#include "shell/dialogs/tests/dialog_test_support.h"
#include "shell/dialogs/DialogFloatingText.h"
#include "shell/dialogs/DialogSetting.h"

namespace qb::dialog_test {
namespace {

class DialogSettingTest : public DialogTest {
  protected:
    DialogSetting* Open() {
        dialogs->ShowDialog(DialogIndex::DialogSetting, DialogSettingParam{});
        Settle();
        return Dialog<DialogSetting>(DialogIndex::DialogSetting);
    }
    static bool ShowsOn(Button& toggle) {
        return !toggle.children()[0]->activeSelf() && toggle.children()[1]->activeSelf();
    }
};

TEST_F(DialogSettingTest, OpeningShowsTheStoredValuesAndWritesNothing) {
    data->Volume(0.4f);
    data->Resolution(0.7f);
    data->FPS(0.25f);
    data->Vibrate(true);
    const std::string stored = Prefs::GetString("DataPlayer", "");
    TopicLog topics(kAnswerTopics);
    DialogSetting* setting = Open();
    EXPECT_FLOAT_EQ(setting->VolumeSlider()->value(), 0.4f);
    EXPECT_FLOAT_EQ(setting->ResolutionSlider()->value(), 0.7f);
    EXPECT_FLOAT_EQ(setting->FpsSlider()->value(), 0.25f);
    EXPECT_TRUE(ShowsOn(*setting->VibrateButton()));
    EXPECT_FALSE(ShowsOn(*setting->TargetedAdsButton()));
    EXPECT_TRUE(topics.lines.empty());
    EXPECT_EQ(Prefs::GetString("DataPlayer", ""), stored);
}

struct SliderCase {
    const char* slider;
    const char* member;
    const char* topic;
};

TEST_F(DialogSettingTest, MovingASliderStoresItsValueAndNotifies) {
    const SliderCase cases[] = {
        {"SliderVolume", "volume", "OnChangeSound -"},
        {"SliderResolution", "resolution", "OnChangeResolution -"},
        {"SliderFps", "fps", "OnChangeFPS -"},
    };
    Open();
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.slider);
        TopicLog topics(kAnswerTopics);
        ASSERT_EQ(Tap(std::string("DialogSetting/Panel/") + c.slider), "");  // the middle: 0.5
        EXPECT_NEAR(StoredSettings()[c.member].get<float>(), 0.5f, 0.01f);
        EXPECT_EQ(topics.lines, std::vector<std::string>{c.topic});
    }
    EXPECT_NEAR(GameSettingMgr::_Volume(), 0.5f, 0.01f);
}

TEST_F(DialogSettingTest, TheVibrationTogglePulsesOnlyWhenTurnedOn) {
    DialogSetting* setting = Open();
    TopicLog topics(kAnswerTopics);
    ASSERT_EQ(Tap("DialogSetting/Panel/BtnVibrate"), "");
    EXPECT_TRUE(StoredSettings()["vibrate"].get<bool>());
    EXPECT_TRUE(ShowsOn(*setting->VibrateButton()));
    EXPECT_EQ(haptics.Count(HapticPulse::Kind::LightImpact), 1);
    ASSERT_EQ(Tap("DialogSetting/Panel/BtnVibrate"), "");
    EXPECT_FALSE(StoredSettings()["vibrate"].get<bool>());
    EXPECT_FALSE(ShowsOn(*setting->VibrateButton()));
    EXPECT_EQ(haptics.Count(HapticPulse::Kind::LightImpact), 1);
    EXPECT_EQ(topics.lines, (std::vector<std::string>{"OnChangeVibrate -", "OnChangeVibrate -"}));
}

TEST_F(DialogSettingTest, TheTargetedAdsToggleStoresAndNotifies) {
    DialogSetting* setting = Open();
    TopicLog topics(kAnswerTopics);
    ASSERT_EQ(Tap("DialogSetting/Panel/BtnTargetedAbs"), "");
    EXPECT_TRUE(StoredSettings()["targetedAbs"].get<bool>());
    EXPECT_TRUE(ShowsOn(*setting->TargetedAdsButton()));
    EXPECT_EQ(topics.lines, std::vector<std::string>{"OnChangeTargetedAbs -"});
    EXPECT_EQ(haptics.Count(HapticPulse::Kind::LightImpact), 0);
}

TEST_F(DialogSettingTest, TermsAndPolicyOnlyShowTheirAddress) {
    const std::pair<const char*, const char*> cases[] = {{"BtnTerms", DialogSetting::kTermsUrl},
                                                         {"BtnPolicy", DialogSetting::kPolicyUrl}};
    Open();
    for (auto [button, url] : cases) {
        ASSERT_EQ(Tap(std::string("DialogSetting/Panel/") + button), "");
        EXPECT_TRUE(logs.Contains(url));
        EXPECT_TRUE(dialogs->_txtFloating->activeSelf());
        EXPECT_NE(dialogs->_txtFloating->_txt_MessageShow->text.find(url), std::string::npos);
        EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogSetting");
    }
    EXPECT_FALSE(app.quitRequested());
}

TEST_F(DialogSettingTest, ExitHidesAndRunsTheKeptCallback) {
    DialogSetting* setting = Open();
    int called = 0;
    setting->calback = [&] { ++called; };
    ASSERT_EQ(Tap("DialogSetting/Panel/BtnExit"), "");
    (void)Tap("DialogSetting/Panel/BtnExit");
    Settle();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(setting->activeSelf());
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
}

}  // namespace
}  // namespace qb::dialog_test
