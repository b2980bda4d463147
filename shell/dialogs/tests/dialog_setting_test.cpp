#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/device/DeviceSettings.h"
#include "platform/standins/ConsentService.h"
#include "platform/ui/ScrollView.h"
#include "shell/dialogs/DialogFloatingText.h"
#include "shell/dialogs/DialogSetting.h"
#include "shell/dialogs/tests/dialog_test_support.h"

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

struct StoredCase {
    const char* what;
    float volume, resolution, fps;
    bool on;  // vibration and personalised ads
    float showVolume, showResolution, showFps;
    const char *volumeText, *resolutionText, *fpsText;
};

TEST_F(DialogSettingTest, OpeningShowsTheStoredValuesAndWritesNothing) {
    const StoredCase cases[] = {
        {"chosen", 0.4f, 0.7f, 90, true, 0.4f, 0.7f, 90, "40 %", "70 %", "90 fps"},
        {"new document", 1.0f, 1.0f, 60, false, 1.0f, 1.0f, 60, "100 %", "100 %", "60 fps"},
        // A document from before the sliders did anything holds 0 in both: the defaults, not 30 fps at 50 %.
        {"old document", 0.0f, 0.0f, 0, false, 0.0f, 1.0f, 60, "0 %", "100 %", "60 fps"},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.what);
        data->Volume(c.volume);
        data->Resolution(c.resolution);
        data->FPS(c.fps);
        data->Vibrate(c.on);
        Prefs::SetInt(ConsentService::kPersonalizedKey, c.on ? 1 : 0);
        const std::string stored = Prefs::GetString("DataPlayer", "");
        TopicLog topics(kAnswerTopics);
        DialogSetting* setting = Open();
        EXPECT_FLOAT_EQ(setting->VolumeSlider()->value(), c.showVolume);
        EXPECT_FLOAT_EQ(setting->ResolutionSlider()->value(), c.showResolution);
        EXPECT_FLOAT_EQ(setting->FpsSlider()->value(), c.showFps);
        EXPECT_EQ(setting->VolumeValue()->text, c.volumeText);
        EXPECT_EQ(setting->ResolutionValue()->text, c.resolutionText);
        EXPECT_EQ(setting->FpsValue()->text, c.fpsText);
        EXPECT_EQ(ShowsOn(*setting->VibrateButton()), c.on);
        EXPECT_EQ(ShowsOn(*setting->TargetedAdsButton()), c.on);
        EXPECT_TRUE(topics.lines.empty());
        EXPECT_EQ(Prefs::GetString("DataPlayer", ""), stored);
        ASSERT_EQ(Tap("DialogSetting/Panel/BtnExit"), "");
        Settle();
    }
}

struct SliderCase {
    const char* slider;
    float at;  // where along the slider's track the finger goes down, 0 to 1
    const char* member;
    float stored;
    const char* text;
    const char* topic;
};

TEST_F(DialogSettingTest, MovingASliderStoresItsStepShowsItAndNotifies) {
    const SliderCase cases[] = {
        {"Volume", 0.5f, "volume", 0.5f, "50 %", "OnChangeSound -"},
        {"Resolution", 0.0f, "resolution", 0.5f, "50 %", "OnChangeResolution -"},
        {"Resolution", 0.52f, "resolution", 0.75f, "75 %", "OnChangeResolution -"},
        {"Fps", 1.0f, "fps", 120, "120 fps", "OnChangeFPS -"},
        {"Fps", 0.0f, "fps", 30, "30 fps", "OnChangeFPS -"},
    };
    DialogSetting* setting = Open();
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(std::string(c.slider) + " at " + std::to_string(c.at));
        TopicLog topics(kAnswerTopics);
        Slider* slider = dynamic_cast<Slider*>(driver.FindVisible(std::string("Slider") + c.slider));
        ASSERT_TRUE(slider);
        setting->Groups()->ScrollToShow(*slider);
        app.root().LayoutTree();
        const Rect box = slider->WorldBounds();
        const float knob = box.h / 2;
        driver.Tap({box.x + knob + c.at * (box.w - 2 * knob), box.y + box.h / 2});
        EXPECT_NEAR(StoredSettings()[c.member].get<float>(), c.stored, 0.001f);
        EXPECT_TRUE(driver.FindLabel(c.text));
        EXPECT_EQ(topics.lines, std::vector<std::string>{c.topic});
    }
    EXPECT_NEAR(GameSettingMgr::_Volume(), 0.5f, 0.01f);
    EXPECT_EQ(setting->FpsSlider()->value(), 30.0f);
}

TEST_F(DialogSettingTest, ASliderStepIsStoredOnceWhileAFingerDragsWithinIt) {
    DialogSetting* setting = Open();
    Slider* slider = dynamic_cast<Slider*>(driver.FindVisible("SliderFps"));
    ASSERT_TRUE(slider);
    setting->Groups()->ScrollToShow(*slider);
    app.root().LayoutTree();
    TopicLog topics(kAnswerTopics);
    const Rect box = slider->WorldBounds();
    const Vec2 middle = box.Center();
    // From 60 to the right end: through 90 to 120, each step once.
    ASSERT_EQ(driver.Execute("drag " + std::to_string(middle.x - 40) + " " + std::to_string(middle.y) + " " +
                             std::to_string(box.x + box.w) + " " + std::to_string(middle.y) + " 0.5"),
              "");
    EXPECT_EQ(topics.lines, (std::vector<std::string>{"OnChangeFPS -", "OnChangeFPS -"}));
    EXPECT_EQ(StoredSettings()["fps"].get<float>(), 120.0f);
}

TEST_F(DialogSettingTest, TheVibrationTogglePulsesOnlyWhenTurnedOn) {
    DialogSetting* setting = Open();
    TopicLog topics(kAnswerTopics);
    ASSERT_EQ(Tap("Groups/Panel/BtnVibrate"), "");
    EXPECT_TRUE(StoredSettings()["vibrate"].get<bool>());
    EXPECT_TRUE(ShowsOn(*setting->VibrateButton()));
    EXPECT_EQ(haptics.Count(HapticPulse::Kind::LightImpact), 1);
    ASSERT_EQ(Tap("Groups/Panel/BtnVibrate"), "");
    EXPECT_FALSE(StoredSettings()["vibrate"].get<bool>());
    EXPECT_FALSE(ShowsOn(*setting->VibrateButton()));
    EXPECT_EQ(haptics.Count(HapticPulse::Kind::LightImpact), 1);
    EXPECT_EQ(topics.lines, (std::vector<std::string>{"OnChangeVibrate -", "OnChangeVibrate -"}));
}

TEST_F(DialogSettingTest, ThePersonalisedAdsToggleIsTheStoredConsent) {
    DialogSetting* setting = Open();
    EXPECT_FALSE(ShowsOn(*setting->TargetedAdsButton()));
    for (bool expected : {true, false}) {
        SCOPED_TRACE(expected);
        TopicLog topics(kAnswerTopics);
        ASSERT_EQ(Tap("Groups/Panel/BtnTargetedAbs"), "");
        EXPECT_EQ(ConsentService::Current().PersonalizedAds(), expected);
        EXPECT_EQ(Prefs::GetInt(ConsentService::kPersonalizedKey, -1), expected ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt(ConsentService::kObtainedKey, 0), 1)
            << "a choice the form need not ask again";
        EXPECT_EQ(StoredSettings()["targetedAbs"].get<bool>(), expected);
        EXPECT_EQ(ShowsOn(*setting->TargetedAdsButton()), expected);
        EXPECT_EQ(topics.lines, std::vector<std::string>{"OnChangeTargetedAbs -"});
    }
    EXPECT_EQ(haptics.Count(HapticPulse::Kind::LightImpact), 0);
}

TEST_F(DialogSettingTest, EachComfortControlStoresItsChoiceAppliesItAndShowsIt) {
    struct Case {
        const char* control;
        const char* member;
        const char* stored;  // the member's JSON after the tap
        std::function<bool()> applied;
    };
    const Case cases[] = {
        {"BtnTheme2", "theme", "\"dark\"", [] { return style::IsDark(); }},
        {"BtnTheme1", "theme", "\"light\"", [] { return !style::IsDark(); }},
        {"BtnTextSize2", "textSize", "\"largest\"",
         [] { return DeviceSettings::Current().TextScale() == comfort::TextScale(TextSize::Largest); }},
        {"BtnReduceMotion", "reduceMotion", "true", [] { return Tweens::ReduceMotion(); }},
        {"BtnLeftHanded", "leftHanded", "true", [] { return GameSettingMgr::_LeftHanded(); }},
        {"BtnColorBlind2", "colorBlind", "\"blue-yellow\"",
         [] { return GameSettingMgr::_ColorBlind() == ColorBlindPalette::BlueYellow; }},
        {"BtnMusic", "music", "false", [] { return !Audio::Mixer().MusicOn(); }},
        {"BtnEffects", "sound", "false", [] { return !Audio::Mixer().EffectsOn(); }},
    };
    DialogSetting* setting = Open();
    const float normalHeight = setting->Groups()->contentHeight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_EQ(Tap(std::string("Groups/Panel/") + c.control), "");
        EXPECT_EQ(StoredSettings()[c.member].dump(), c.stored);
        EXPECT_TRUE(c.applied());
    }
    EXPECT_EQ(setting->TextSizeChips()[2]->color, style::ButtonColor(style::ButtonKind::Primary));
    EXPECT_EQ(setting->TextSizeChips()[0]->color, style::ButtonColor(style::ButtonKind::Secondary));
    Settle();
    EXPECT_GT(setting->Groups()->contentHeight, normalHeight) << "rows grow with the text";
    GameSettingMgr::_TextSize(TextSize::Normal);
    GameSettingMgr::_ReduceMotion(false);
    GameSettingMgr::_Music(true);
    GameSettingMgr::_Sound(true);
}

struct PageCase {
    const char* button;
    const char* title;
    const char* phrase;  // a sentence the page must carry
};

TEST_F(DialogSettingTest, TermsAndPolicyOpenAReadablePageThatCloseAndBackLeave) {
    const PageCase cases[] = {
        {"BtnTerms", "Terms of use", "Playing Quirkbox"},
        {"BtnPolicy", "Privacy notice", "Nothing leaves this device"},
    };
    DialogSetting* setting = Open();
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.button);
        for (const char* leave : {"tap Page/Card/BtnClose", "back"}) {
            ASSERT_EQ(Tap(std::string("Groups/Panel/") + c.button), "");
            EXPECT_TRUE(setting->Page()->IsOpen());
            EXPECT_TRUE(driver.FindLabel(c.title));
            EXPECT_TRUE(driver.FindLabel(c.phrase));
            EXPECT_GT(setting->Page()->Scroll()->MaxScroll(), 0.0f) << "longer than the panel: it scrolls";
            ASSERT_EQ(driver.Execute(leave), "");
            EXPECT_FALSE(setting->Page()->IsOpen());
            EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogSetting") << leave;
        }
    }
    EXPECT_FALSE(dialogs->_txtFloating->activeSelf()) << "no floating address any more";
    EXPECT_FALSE(app.quitRequested());
}

TEST_F(DialogSettingTest, ExitHidesAndRunsTheKeptCallback) {
    DialogSetting* setting = Open();
    int called = 0;
    setting->callback = [&] { ++called; };
    ASSERT_EQ(Tap("DialogSetting/Panel/BtnExit"), "");
    (void)Tap("DialogSetting/Panel/BtnExit");
    Settle();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(setting->activeSelf());
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
}

}  // namespace
}  // namespace qb::dialog_test
