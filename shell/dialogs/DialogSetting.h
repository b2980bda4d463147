#pragma once
// The settings: volume, resolution and frame-rate sliders, vibration and targeted-ads toggles, Terms,
// Policy and Exit. Every change goes straight to the stored settings through GameSettingMgr.
#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "shell/dialogs/BaseDialog.h"

namespace qb {

class DialogSetting : public BaseDialog {
  public:
    // Shown as a line of the log and a floating message; nothing is opened on the device.
    static constexpr const char* kTermsUrl = "https://quirkbox.example/terms";
    static constexpr const char* kPolicyUrl = "https://quirkbox.example/privacy";

    DialogSetting();
    void OnSetup(const DialogParam* param) override;

    Slider* VolumeSlider() const { return _sliderVolume; }
    Slider* ResolutionSlider() const { return _sliderResolution; }
    Slider* FpsSlider() const { return _sliderFps; }
    Button* VibrateButton() const { return _btnVibrate; }
    Button* TargetedAdsButton() const { return _btnTargetedAbs; }
    Button* TermsButton() const { return _btnTerms; }
    Button* PolicyButton() const { return _btnPolicy; }
    Button* ExitButton() const { return _btnExit; }

    // Runs after Exit has hidden the dialog; the dialog's parameter does not set it.
    std::function<void()> calback;

  private:
    Slider* AddSliderRow(Panel& panel, const std::string& name, const std::string& text, float y);
    Button* AddToggleRow(Panel& panel, const std::string& name, const std::string& text, float y);
    static void ShowToggle(Button& toggle, bool on);
    void OnClickVibrate();
    void OnClickTargetedAbs();
    void OnClickLink(const char* what, const char* url);
    void OnClickExit();

    Slider* _sliderVolume = nullptr;
    Slider* _sliderResolution = nullptr;
    Slider* _sliderFps = nullptr;
    Button* _btnVibrate = nullptr;
    Button* _btnTargetedAbs = nullptr;
    Button* _btnTerms = nullptr;
    Button* _btnPolicy = nullptr;
    Button* _btnExit = nullptr;
};

}  // namespace qb
