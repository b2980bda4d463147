#include "shell/dialogs/DialogSetting.h"

#include "platform/core/Log.h"
#include "shell/dialogs/DialogFloatingText.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/bus/Observer.h"
#include "shell/style/Style.h"

namespace qb {

namespace {
constexpr Vec2 kCardSize{900, 1380};
constexpr float kRowHeight = 140;
constexpr float kLabelX = -kCardSize.x / 2 + 60;
constexpr Vec2 kToggleSize{180, 104};
constexpr Color kToggleOff = Color::Hex(0xCBD2DC);

// One picture of a toggle: a pill with its knob at the left (off) or the right (on).
Panel* AddTogglePicture(Node& parent, const std::string& name, bool on) {
    auto* pill = parent.Add<Panel>(name, on ? style::kPositive : kToggleOff, 40);
    pill->size = {160, 80};
    auto* knob = pill->Add<Panel>("Knob", style::kSurface, 32);
    knob->size = {64, 64};
    knob->position = {on ? 40.0f : -40.0f, 0};
    knob->shadowColor = style::kShadow;
    knob->shadowBlur = 8;
    knob->shadowOffset = {0, 3};
    return pill;
}
}  // namespace

DialogSetting::DialogSetting() : BaseDialog(DialogIndex::DialogSetting) {
    Panel* panel = BuildCard(kCardSize);
    const float top = -kCardSize.y / 2;
    AddTitle(*panel, "SETTINGS", top + 130);
    auto* divider = panel->Add<Panel>("Divider", style::kDivider);
    divider->size = {kCardSize.x - 120, 3};
    divider->position = {0, top + 210};

    const float firstRow = top + 300;
    _sliderVolume = AddSliderRow(*panel, "Volume", "Volume", firstRow);
    _sliderResolution = AddSliderRow(*panel, "Resolution", "Resolution", firstRow + kRowHeight);
    _sliderFps = AddSliderRow(*panel, "Fps", "Frame rate", firstRow + 2 * kRowHeight);
    _btnVibrate = AddToggleRow(*panel, "Vibrate", "Vibration", firstRow + 3 * kRowHeight);
    _btnTargetedAbs = AddToggleRow(*panel, "TargetedAbs", "Targeted ads", firstRow + 4 * kRowHeight);

    _sliderVolume->onValueChanged = [](float v) { GameSettingMgr::_Volume(v); };
    _sliderResolution->onValueChanged = [](float v) { GameSettingMgr::_Resolution(v); };
    _sliderFps->onValueChanged = [](float v) { GameSettingMgr::_FPS(v); };
    _btnVibrate->AddListener([this] { OnClickVibrate(); });
    _btnTargetedAbs->AddListener([this] { OnClickTargetedAbs(); });

    const float linksY = firstRow + 5 * kRowHeight - 10;
    _btnTerms = AddDialogButton(*panel, "BtnTerms", "Terms", style::ButtonKind::Secondary, {340, 120},
                                {-190, linksY});
    _btnPolicy = AddDialogButton(*panel, "BtnPolicy", "Policy", style::ButtonKind::Secondary, {340, 120},
                                 {190, linksY});
    _btnExit = AddDialogButton(*panel, "BtnExit", "Close", style::ButtonKind::Primary,
                               {720, style::kControlHeight}, {0, kCardSize.y / 2 - 130});
    _btnTerms->AddListener([this] { OnClickLink("Terms of use", kTermsUrl); });
    _btnPolicy->AddListener([this] { OnClickLink("Privacy policy", kPolicyUrl); });
    _btnExit->AddListener([this] { OnClickExit(); });
}

Slider* DialogSetting::AddSliderRow(Panel& panel, const std::string& name, const std::string& text, float y) {
    auto* label = style::AddLabel(panel, "Txt" + name, text, style::kFontBody, style::kTextPrimary, {300, 90},
                                  {kLabelX + 150, y}, true);
    label->style.align = TextAlign::Left;
    auto* slider = panel.Add<Slider>("Slider" + name);
    slider->size = {460, 100};
    slider->position = {kCardSize.x / 2 - 60 - 230, y};
    return slider;
}

Button* DialogSetting::AddToggleRow(Panel& panel, const std::string& name, const std::string& text, float y) {
    auto* label = style::AddLabel(panel, "Txt" + name, text, style::kFontBody, style::kTextPrimary, {420, 90},
                                  {kLabelX + 210, y}, true);
    label->style.align = TextAlign::Left;
    auto* toggle = panel.Add<Button>("Btn" + name, Color::Clear());
    toggle->size = kToggleSize;
    toggle->position = {kCardSize.x / 2 - 60 - kToggleSize.x / 2, y};
    // The off picture first, the on picture second.
    AddTogglePicture(*toggle, "Off", false);
    AddTogglePicture(*toggle, "On", true)->SetActive(false);
    return toggle;
}

void DialogSetting::ShowToggle(Button& toggle, bool on) {
    toggle.children()[0]->SetActive(!on);
    toggle.children()[1]->SetActive(on);
}

void DialogSetting::OnSetup(const DialogParam*) {
    // Showing the stored values must not write them back.
    _sliderVolume->SetValue(GameSettingMgr::_Volume(), false);
    _sliderFps->SetValue(GameSettingMgr::_FPS(), false);
    _sliderResolution->SetValue(GameSettingMgr::_Resolution(), false);
    ShowToggle(*_btnVibrate, GameSettingMgr::_Vibrate());
    ShowToggle(*_btnTargetedAbs, GameSettingMgr::_TargetedAbs());
}

void DialogSetting::OnClickVibrate() {
    const bool on = !GameSettingMgr::_Vibrate();
    GameSettingMgr::_Vibrate(on);
    ShowToggle(*_btnVibrate, on);
    GameSettingMgr::IsVibrate(true);  // a pulse only when vibration is now on
    Observer::Main().Notify(GameEventsConfig::OnChangeVibrate);
}

void DialogSetting::OnClickTargetedAbs() {
    const bool on = !GameSettingMgr::_TargetedAbs();
    GameSettingMgr::_TargetedAbs(on);
    Observer::Main().Notify(GameEventsConfig::OnChangeTargetedAbs);
    ShowToggle(*_btnTargetedAbs, on);
}

void DialogSetting::OnClickLink(const char* what, const char* url) {
    // No browser is opened from here: the address is only shown.
    Log::Info("DialogSetting", std::string(what) + ": " + url);
    if (DialogManager* manager = Manager(); manager && manager->_txtFloating)
        manager->_txtFloating->OnSetup(std::string(what) + ": " + url);
}

void DialogSetting::OnClickExit() {
    if (!TryAnswer()) return;
    HideSelf([this] {
        if (calback) calback();
    });
}

}  // namespace qb
