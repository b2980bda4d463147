#pragma once
// The settings, in groups a player scans from the top: Sound (volume, music, effects, vibration), Display
// (theme, text size, reduce motion), Play (left-handed), Accessibility (colour-blind palette), Privacy
// (personalised ads, Terms, Policy), About (the version) and Advanced (frame rate and resolution). The
// groups scroll inside the card above a fixed Close; every row is laid out again from the text size, so
// larger text makes taller rows instead of leaving its box. Every change goes straight to the stored
// settings through GameSettingMgr and is applied at once; the ads toggle is the stored ad consent itself.
// Terms and Policy open a text page in front of the card.
#include <array>
#include <functional>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/TextPage.h"

namespace qb {

class DialogSetting : public BaseDialog {
  public:
    DialogSetting();
    void OnSetup(const DialogParam* param) override;
    // Closes an open text page first, then the dialog.
    void OnBackKey() override;
    void Layout() override;

    Slider* VolumeSlider() const { return _sliderVolume; }
    Slider* ResolutionSlider() const { return _sliderResolution; }
    Slider* FpsSlider() const { return _sliderFps; }
    Label* VolumeValue() const { return _txtVolume; }
    Label* ResolutionValue() const { return _txtResolution; }
    Label* FpsValue() const { return _txtFps; }
    Button* MusicButton() const { return _btnMusic; }
    Button* EffectsButton() const { return _btnEffects; }
    Button* VibrateButton() const { return _btnVibrate; }
    Button* ReduceMotionButton() const { return _btnReduceMotion; }
    Button* LeftHandedButton() const { return _btnLeftHanded; }
    Button* TargetedAdsButton() const { return _btnTargetedAbs; }
    Button* TermsButton() const { return _btnTerms; }
    Button* PolicyButton() const { return _btnPolicy; }
    Button* ExitButton() const { return _btnExit; }
    // The chips of a choice, in the order of its enum (System, Light, Dark...).
    const std::array<Button*, 3>& ThemeChips() const { return _themeChips; }
    const std::array<Button*, 3>& TextSizeChips() const { return _textSizeChips; }
    const std::array<Button*, 3>& ColorBlindChips() const { return _colorBlindChips; }
    ScrollView* Groups() const { return _groups; }
    TextPage* Page() const { return _page; }

    // Runs after Exit has hidden the dialog; the dialog's parameter does not set it.
    std::function<void()> callback;

  private:
    enum class RowKind { Heading, Slider, Toggle, Choice, Links, Text };
    struct Row {
        explicit Row(RowKind k) : kind(k) {}
        RowKind kind;
        Label* label = nullptr;
        Node* control = nullptr;  // slider or toggle
        Label* value = nullptr;   // a slider's value
        std::vector<Button*> chips;
    };

    void AddHeading(const std::string& name, const std::string& text);
    Slider* AddSliderRow(const std::string& name, const std::string& text, Label*& value);
    Button* AddToggleRow(const std::string& name, const std::string& text);
    std::array<Button*, 3> AddChoiceRow(const std::string& name, const std::string& text,
                                        const std::array<const char*, 3>& choices,
                                        std::function<void(int)> onChoose);
    static void ShowToggle(Button& toggle, bool on);
    static void ShowChoice(const std::array<Button*, 3>& chips, int chosen);
    void ShowValues();
    void ShowChoices();
    void OnVolume(float value);
    void OnResolution(float value);
    void OnFps(float value);
    void OnClickVibrate();
    void OnClickTargetedAbs();
    void OnClickExit();

    ScrollView* _groups = nullptr;
    Node* _rowsParent = nullptr;
    std::vector<Row> _rows;
    float _laidOutScale = -1;
    Slider* _sliderVolume = nullptr;
    Slider* _sliderResolution = nullptr;
    Slider* _sliderFps = nullptr;
    Label* _txtVolume = nullptr;
    Label* _txtResolution = nullptr;
    Label* _txtFps = nullptr;
    Button* _btnMusic = nullptr;
    Button* _btnEffects = nullptr;
    Button* _btnVibrate = nullptr;
    Button* _btnReduceMotion = nullptr;
    Button* _btnLeftHanded = nullptr;
    Button* _btnTargetedAbs = nullptr;
    Button* _btnTerms = nullptr;
    Button* _btnPolicy = nullptr;
    Button* _btnExit = nullptr;
    std::array<Button*, 3> _themeChips{};
    std::array<Button*, 3> _textSizeChips{};
    std::array<Button*, 3> _colorBlindChips{};
    TextPage* _page = nullptr;
};

}  // namespace qb
