#include "shell/data/AccessEffects.h"

#include <string>

#include "shell/data/ComfortSettings.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/style/Handedness.h"
#include "shell/style/Palettes.h"

namespace qb::AccessEffects {

namespace {
DataTrigger::ListenerId gListener = 0;

style::ColorBlindPalette ToStyle(ColorBlindPalette choice) {
    switch (choice) {
        case ColorBlindPalette::RedGreen:
            return style::ColorBlindPalette::RedGreen;
        case ColorBlindPalette::BlueYellow:
            return style::ColorBlindPalette::BlueYellow;
        case ColorBlindPalette::Off:
            break;
    }
    return style::ColorBlindPalette::Off;
}
}  // namespace

void Apply(const DataValue& appSetting) {
    if (!appSetting.is_object()) return;
    const auto left = appSetting.find("leftHanded");
    style::SetLeftHanded(left != appSetting.end() && left->is_boolean() && left->get<bool>());
    const auto palette = appSetting.find("colorBlind");
    const auto choice = palette != appSetting.end() && palette->is_string()
                            ? comfort::ParseColorBlind(palette->get<std::string>())
                            : std::nullopt;
    style::SetColorBlindPalette(ToStyle(choice.value_or(ColorBlindPalette::Off)));
}

void ApplyStored() {
    style::SetLeftHanded(GameSettingMgr::_LeftHanded());
    style::SetColorBlindPalette(ToStyle(GameSettingMgr::_ColorBlind()));
    if (gListener) DataTrigger::Unregister(gListener);
    gListener = DataTrigger::Register("appSetting", [](const DataValue& changed) { Apply(changed); });
}

}  // namespace qb::AccessEffects
