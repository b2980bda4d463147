#include "shell/dialogs/DialogSetting.h"

#include <algorithm>

#include "platform/device/Application.h"
#include "platform/device/DeviceSettings.h"
#include "platform/standins/ConsentService.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/data/SettingsEffects.h"
#include "shell/dialogs/LegalTexts.h"
#include "shell/style/Style.h"

#ifndef QB_VERSION
#define QB_VERSION "development"
#endif

namespace qb {

namespace {
constexpr Vec2 kCardSize{960, 1720};
constexpr float kTitleBand = 220;
constexpr float kCloseBand = 230;
constexpr float kWidth = kCardSize.x - 120;  // the rows' width inside the card
constexpr float kToggleWidth = 180;
constexpr float kRowPadding = 24;
constexpr float kChipHeight = 110;
constexpr float kChipGap = 16;
constexpr float kChipFont = 40;
constexpr float kHeadingGap = 36;  // above a group's heading

// One picture of a toggle: a pill with its knob at the left (off) or the right (on).
Panel* AddTogglePicture(Node& parent, const std::string& name, bool on) {
    auto* pill = parent.Add<Panel>(name, on ? style::kPositive : style::kDivider, 40);
    pill->size = {160, 80};
    // Just off white, so a change of theme (which darkens white surfaces) leaves the knob white.
    auto* knob = pill->Add<Panel>("Knob", Color::Hex(0xFEFEFE), 32);
    knob->size = {64, 64};
    knob->position = {on ? 40.0f : -40.0f, 0};
    knob->shadowColor = style::kShadow;
    knob->shadowBlur = 8;
    knob->shadowOffset = {0, 3};
    return pill;
}

// A row's parts hang from the top of the scrolled content, centred across it.
template <class N>
N* TopAnchored(N* node) {
    node->anchor = {0.5f, 0};
    return node;
}

float LineHeight(float fontSize, bool bold) {
    TextStyle st;
    st.size = fontSize;
    st.bold = bold;
    if (Application* app = Application::Current()) return app->renderer().MeasureText("Ag", st).y;
    return fontSize * 1.17f * DeviceSettings::Current().TextScale();
}
}  // namespace

DialogSetting::DialogSetting() : BaseDialog(DialogIndex::DialogSetting) {
    Panel* panel = BuildCard(kCardSize);
    const float top = -kCardSize.y / 2;
    AddTitle(*panel, "SETTINGS", top + 120);
    auto* divider = panel->Add<Panel>("Divider", style::kDivider);
    divider->size = {kCardSize.x - 120, 3};
    divider->position = {0, top + kTitleBand - 20};

    _groups = panel->Add<ScrollView>("Groups");
    _groups->size = {kWidth, kCardSize.y - kTitleBand - kCloseBand};
    _groups->position = {0, top + kTitleBand + _groups->size.y / 2};
    // The rows keep the paths scripts know them by ("Panel/SliderVolume", "Panel/BtnVibrate").
    _rowsParent = _groups->content();
    _rowsParent->SetName("Panel");

    AddHeading("Sound", "Sound");
    _sliderVolume = AddSliderRow("Volume", "Volume", _txtVolume);
    _btnMusic = AddToggleRow("Music", "Music");
    _btnEffects = AddToggleRow("Effects", "Sound effects");
    _btnVibrate = AddToggleRow("Vibrate", "Vibration");

    AddHeading("Display", "Display");
    _themeChips = AddChoiceRow("Theme", "Theme", {"System", "Light", "Dark"},
                               [](int i) { GameSettingMgr::_Theme(static_cast<ThemeChoice>(i)); });
    _textSizeChips = AddChoiceRow("TextSize", "Text size", {"Normal", "Large", "Largest"},
                                  [](int i) { GameSettingMgr::_TextSize(static_cast<TextSize>(i)); });
    _btnReduceMotion = AddToggleRow("ReduceMotion", "Reduce motion");

    AddHeading("Play", "Play");
    _btnLeftHanded = AddToggleRow("LeftHanded", "Left-handed");

    AddHeading("Accessibility", "Accessibility");
    _colorBlindChips =
        AddChoiceRow("ColorBlind", "Colour-blind palette", {"Off", "Red-green", "Blue-yellow"},
                     [](int i) { GameSettingMgr::_ColorBlind(static_cast<ColorBlindPalette>(i)); });

    AddHeading("Privacy", "Privacy");
    _btnTargetedAbs = AddToggleRow("TargetedAbs", "Personalised ads");
    Row links(RowKind::Links);
    _btnTerms = AddDialogButton(*_rowsParent, "BtnTerms", "Terms", style::ButtonKind::Secondary,
                                {(kWidth - 40) / 2, 120}, {});
    _btnPolicy = AddDialogButton(*_rowsParent, "BtnPolicy", "Policy", style::ButtonKind::Secondary,
                                 {(kWidth - 40) / 2, 120}, {});
    links.chips = {TopAnchored(_btnTerms), TopAnchored(_btnPolicy)};
    _rows.push_back(links);

    AddHeading("About", "About");
    Row about(RowKind::Text);
    about.label =
        TopAnchored(style::AddLabel(*_rowsParent, "TxtVersion", std::string("Quirkbox ") + QB_VERSION,
                                    style::kFontBody, style::kTextSecondary, {kWidth, 60}));
    about.label->style.align = TextAlign::Left;
    _rows.push_back(about);

    AddHeading("Advanced", "Advanced");
    _sliderFps = AddSliderRow("Fps", "Frame rate", _txtFps);
    _sliderResolution = AddSliderRow("Resolution", "Resolution", _txtResolution);

    // Resolution is the share of the native size, the frame rate frames per second (SettingsEffects).
    _sliderResolution->minValue = SettingsEffects::kMinRenderScale;
    _sliderResolution->maxValue = 1.0f;
    _sliderFps->minValue = float(SettingsEffects::kFrameRates.front());
    _sliderFps->maxValue = float(SettingsEffects::kFrameRates.back());
    _sliderFps->wholeNumbers = true;
    _sliderVolume->onValueChanged = [this](float v) { OnVolume(v); };
    _sliderResolution->onValueChanged = [this](float v) { OnResolution(v); };
    _sliderFps->onValueChanged = [this](float v) { OnFps(v); };
    _btnMusic->AddListener([this] {
        GameSettingMgr::_Music(!GameSettingMgr::_Music());
        ShowToggle(*_btnMusic, GameSettingMgr::_Music());
    });
    _btnEffects->AddListener([this] {
        GameSettingMgr::_Sound(!GameSettingMgr::_Sound());
        ShowToggle(*_btnEffects, GameSettingMgr::_Sound());
    });
    _btnVibrate->AddListener([this] { OnClickVibrate(); });
    _btnReduceMotion->AddListener([this] {
        GameSettingMgr::_ReduceMotion(!GameSettingMgr::_ReduceMotion());
        ShowToggle(*_btnReduceMotion, GameSettingMgr::_ReduceMotion());
    });
    _btnLeftHanded->AddListener([this] {
        GameSettingMgr::_LeftHanded(!GameSettingMgr::_LeftHanded());
        ShowToggle(*_btnLeftHanded, GameSettingMgr::_LeftHanded());
    });
    _btnTargetedAbs->AddListener([this] { OnClickTargetedAbs(); });

    _btnExit = AddDialogButton(*panel, "BtnExit", "Close", style::ButtonKind::Primary,
                               {720, style::kControlHeight}, {0, kCardSize.y / 2 - kCloseBand / 2});
    _page = Add<TextPage>("Page", kCardSize);
    _page->order = 1;
    _btnTerms->AddListener([this] { _page->Open(legal::kTermsTitle, legal::kTermsText); });
    _btnPolicy->AddListener([this] { _page->Open(legal::kPrivacyTitle, legal::kPrivacyText); });
    _btnExit->AddListener([this] { OnClickExit(); });
    backButton = _btnExit;
}

void DialogSetting::AddHeading(const std::string& name, const std::string& text) {
    Row row(RowKind::Heading);
    row.label = TopAnchored(style::AddLabel(*_rowsParent, "Head" + name, text, style::kFontSmall,
                                            style::kAccentText, {kWidth, 50}, {}, true));
    row.label->style.align = TextAlign::Left;
    _rows.push_back(row);
}

Slider* DialogSetting::AddSliderRow(const std::string& name, const std::string& text, Label*& value) {
    Row row(RowKind::Slider);
    row.label = TopAnchored(style::AddLabel(*_rowsParent, "Txt" + name, text, style::kFontBody,
                                            style::kTextPrimary, {kWidth - 220, 60}, {}, true));
    row.label->style.align = TextAlign::Left;
    value = TopAnchored(style::AddLabel(*_rowsParent, "Txt" + name + "Value", "", style::kFontBody,
                                        style::kTextSecondary, {200, 60}));
    value->style.align = TextAlign::Right;
    auto* slider = TopAnchored(_rowsParent->Add<Slider>("Slider" + name));
    slider->size = {kWidth, 100};
    slider->trackColor = style::kDivider;
    slider->fillColor = style::kAccent;
    slider->handleColor = Color::Hex(0xFEFEFE);  // stays white in either theme
    row.value = value;
    row.control = slider;
    _rows.push_back(row);
    return slider;
}

Button* DialogSetting::AddToggleRow(const std::string& name, const std::string& text) {
    Row row(RowKind::Toggle);
    row.label = TopAnchored(style::AddLabel(*_rowsParent, "Txt" + name, text, style::kFontBody,
                                            style::kTextPrimary, {kWidth - kToggleWidth - 20, 60}, {}, true));
    row.label->style.align = TextAlign::Left;
    auto* toggle = TopAnchored(_rowsParent->Add<Button>("Btn" + name, Color::Clear()));
    toggle->size = {kToggleWidth, 104};
    // The off picture first, the on picture second.
    AddTogglePicture(*toggle, "Off", false);
    AddTogglePicture(*toggle, "On", true)->SetActive(false);
    row.control = toggle;
    _rows.push_back(row);
    return toggle;
}

std::array<Button*, 3> DialogSetting::AddChoiceRow(const std::string& name, const std::string& text,
                                                   const std::array<const char*, 3>& choices,
                                                   std::function<void(int)> onChoose) {
    Row row(RowKind::Choice);
    row.label = TopAnchored(style::AddLabel(*_rowsParent, "Txt" + name, text, style::kFontBody,
                                            style::kTextPrimary, {kWidth, 60}, {}, true));
    row.label->style.align = TextAlign::Left;
    std::array<Button*, 3> chips{};
    const float w = (kWidth - 2 * kChipGap) / 3;
    for (int i = 0; i < 3; ++i) {
        Button* chip = TopAnchored(AddDialogButton(*_rowsParent, "Btn" + name + std::to_string(i), choices[i],
                                                   style::ButtonKind::Secondary, {w, kChipHeight}, {}));
        chip->label()->style.size = kChipFont;
        chip->AddListener([this, i, onChoose] {
            onChoose(i);
            ShowChoices();
        });
        chips[i] = chip;
        row.chips.push_back(chip);
    }
    _rows.push_back(row);
    return chips;
}

// Rows stack from the top; each is as tall as its text at the chosen size needs.
void DialogSetting::Layout() {
    const float scale = DeviceSettings::Current().TextScale();
    if (scale == _laidOutScale) return;
    _laidOutScale = scale;
    const float body = LineHeight(style::kFontBody, true);
    const float small = LineHeight(style::kFontSmall, true);
    const float chipLine = LineHeight(kChipFont, true);
    const float left = -kWidth / 2;
    float y = 0;
    auto place = [](Node* node, float x, float centreY, Vec2 size) {
        node->size = size;
        node->position = {x, centreY};
    };
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        Row& row = _rows[i];
        switch (row.kind) {
            case RowKind::Heading: {
                if (i > 0) y += kHeadingGap;
                place(row.label, 0, y + small / 2, {kWidth, small});
                y += small + 8;
                break;
            }
            case RowKind::Toggle: {
                const float h = std::max(style::kControlHeight, body + 2 * kRowPadding);
                const float labelW = kWidth - kToggleWidth - 20;
                place(row.label, left + labelW / 2, y + h / 2, {labelW, body});
                row.control->position = {kWidth / 2 - kToggleWidth / 2, y + h / 2};
                y += h;
                break;
            }
            case RowKind::Slider: {
                const float valueW = 220;
                place(row.label, left + (kWidth - valueW) / 2, y + kRowPadding + body / 2,
                      {kWidth - valueW, body});
                place(row.value, kWidth / 2 - valueW / 2, y + kRowPadding + body / 2, {valueW, body});
                row.control->position = {0, y + kRowPadding + body + 60};
                y += kRowPadding + body + 120;
                break;
            }
            case RowKind::Choice: {
                place(row.label, 0, y + kRowPadding + body / 2, {kWidth, body});
                const float chipH = std::max(kChipHeight, chipLine + 40);
                const float w = (kWidth - 2 * kChipGap) / 3;
                const float cy = y + kRowPadding + body + 16 + chipH / 2;
                for (std::size_t c = 0; c < row.chips.size(); ++c)
                    place(row.chips[c], left + w / 2 + c * (w + kChipGap), cy, {w, chipH});
                y += kRowPadding + body + 16 + chipH + kRowPadding;
                break;
            }
            case RowKind::Links: {
                const float h = std::max(120.0f, body + 40);
                const float w = (kWidth - 40) / 2;
                place(row.chips[0], left + w / 2, y + 16 + h / 2, {w, h});
                place(row.chips[1], kWidth / 2 - w / 2, y + 16 + h / 2, {w, h});
                y += h + 32;
                break;
            }
            case RowKind::Text: {
                place(row.label, 0, y + kRowPadding + body / 2, {kWidth, body});
                y += body + 2 * kRowPadding;
                break;
            }
        }
    }
    _groups->contentHeight = y + kRowPadding;
}

void DialogSetting::ShowToggle(Button& toggle, bool on) {
    toggle.children()[0]->SetActive(!on);
    toggle.children()[1]->SetActive(on);
}

void DialogSetting::ShowChoice(const std::array<Button*, 3>& chips, int chosen) {
    for (int i = 0; i < 3; ++i) {
        const auto kind = i == chosen ? style::ButtonKind::Primary : style::ButtonKind::Secondary;
        chips[i]->color = style::ButtonColor(kind);
        chips[i]->label()->color = style::ButtonTextColor(kind);
    }
}

void DialogSetting::ShowChoices() {
    ShowChoice(_themeChips, static_cast<int>(GameSettingMgr::_Theme()));
    ShowChoice(_textSizeChips, static_cast<int>(GameSettingMgr::_TextSize()));
    ShowChoice(_colorBlindChips, static_cast<int>(GameSettingMgr::_ColorBlind()));
}

void DialogSetting::OnSetup(const DialogParam*) {
    // Showing the stored values must not write them back.
    _sliderVolume->SetValue(GameSettingMgr::_Volume(), false);
    _sliderFps->SetValue(float(SettingsEffects::FrameCap(GameSettingMgr::_FPS())), false);
    _sliderResolution->SetValue(SettingsEffects::RenderScale(GameSettingMgr::_Resolution()), false);
    ShowValues();
    ShowToggle(*_btnMusic, GameSettingMgr::_Music());
    ShowToggle(*_btnEffects, GameSettingMgr::_Sound());
    ShowToggle(*_btnVibrate, GameSettingMgr::_Vibrate());
    ShowToggle(*_btnReduceMotion, GameSettingMgr::_ReduceMotion());
    ShowToggle(*_btnLeftHanded, GameSettingMgr::_LeftHanded());
    ShowToggle(*_btnTargetedAbs, ConsentService::Current().PersonalizedAds());
    ShowChoices();
    _groups->SetScrollY(0);
    _page->Close();
}

void DialogSetting::OnBackKey() {
    if (_page->IsOpen()) return _page->Close();
    BaseDialog::OnBackKey();
}

void DialogSetting::ShowValues() {
    _txtVolume->SetText(SettingsEffects::VolumeText(_sliderVolume->value()));
    _txtResolution->SetText(SettingsEffects::RenderScaleText(_sliderResolution->value()));
    _txtFps->SetText(SettingsEffects::FrameRateText(_sliderFps->value()));
}

void DialogSetting::OnVolume(float value) {
    GameSettingMgr::_Volume(value);
    ShowValues();
}

// The two device sliders move in steps (5 % of the size, the frame rates offered); a step is stored and
// announced once, not on every pixel of a drag.
void DialogSetting::OnResolution(float value) {
    const float scale = SettingsEffects::RenderScale(value);
    _sliderResolution->SetValue(scale, false);
    if (scale != SettingsEffects::RenderScale(GameSettingMgr::_Resolution()))
        GameSettingMgr::_Resolution(scale);
    ShowValues();
}

void DialogSetting::OnFps(float value) {
    const int fps = SettingsEffects::FrameCap(value);
    _sliderFps->SetValue(float(fps), false);
    if (fps != SettingsEffects::FrameCap(GameSettingMgr::_FPS())) GameSettingMgr::_FPS(float(fps));
    ShowValues();
}

void DialogSetting::OnClickVibrate() {
    const bool on = !GameSettingMgr::_Vibrate();
    GameSettingMgr::_Vibrate(on);
    ShowToggle(*_btnVibrate, on);
    GameSettingMgr::IsVibrate(true);  // a pulse only when vibration is now on
    Observer::Main().Notify(GameEventsConfig::OnChangeVibrate);
}

// The toggle is the ad consent the start-up form asked for; the settings document follows it.
void DialogSetting::OnClickTargetedAbs() {
    const bool on = !ConsentService::Current().PersonalizedAds();
    ConsentService::Current().SetPersonalizedAds(on);
    GameSettingMgr::_TargetedAbs(on);
    Observer::Main().Notify(GameEventsConfig::OnChangeTargetedAbs);
    ShowToggle(*_btnTargetedAbs, on);
}

void DialogSetting::OnClickExit() {
    if (!TryAnswer()) return;
    HideSelf([this] {
        if (callback) callback();
    });
}

}  // namespace qb
