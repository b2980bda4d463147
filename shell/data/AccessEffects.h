#pragma once
// What the accessibility choices of the settings do: the colour-blind palette (GameSettingMgr::_ColorBlind)
// and left-handed play (GameSettingMgr::_LeftHanded), copied into shell/style, where every draw and layout
// reads them. Applied with the other stored settings before the first frame, and again on every write to
// the settings, whoever makes it.
#include "shell/data/DataTrigger.h"

namespace qb::AccessEffects {

// From the stored settings, then on each change of "appSetting" from now on.
void ApplyStored();
// From one settings object; a member that is missing, of another type or an unknown name means off.
void Apply(const DataValue& appSetting);

}  // namespace qb::AccessEffects
