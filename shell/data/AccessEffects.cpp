#include "shell/data/AccessEffects.h"

#include <string>

#include "shell/data/DataAPIController.h"
#include "shell/style/Handedness.h"
#include "shell/style/Palettes.h"

namespace qb::AccessEffects {

namespace {
DataTrigger::ListenerId gListener = 0;

style::ColorBlindPalette PaletteNamed(const std::string& name) {
    if (name == "red-green") return style::ColorBlindPalette::RedGreen;
    if (name == "blue-yellow") return style::ColorBlindPalette::BlueYellow;
    return style::ColorBlindPalette::Off;
}
}  // namespace

void Apply(const DataValue& appSetting) {
    if (!appSetting.is_object()) return;
    const auto left = appSetting.find("leftHanded");
    style::SetLeftHanded(left != appSetting.end() && left->is_boolean() && left->get<bool>());
    const auto palette = appSetting.find("colorBlind");
    style::SetColorBlindPalette(palette != appSetting.end() && palette->is_string()
                                    ? PaletteNamed(palette->get<std::string>())
                                    : style::ColorBlindPalette::Off);
}

void ApplyStored() {
    const DataAPIController* api = DataAPIController::Instance();
    Apply(api ? DataValue(api->_AppSetting()) : DataValue(AppSetting{}));
    if (gListener) DataTrigger::Unregister(gListener);
    gListener = DataTrigger::Register("appSetting", [](const DataValue& changed) { Apply(changed); });
}

}  // namespace qb::AccessEffects
