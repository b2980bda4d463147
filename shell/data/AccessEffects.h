#pragma once
// What the accessibility choices of the settings do: the colour-blind palette ("appSetting/colorBlind":
// "off", "red-green" or "blue-yellow") and left-handed play ("appSetting/leftHanded"), copied into
// shell/style, where every draw and layout reads them. Applied with the other stored settings before the
// first frame, and again on every write to the settings.
#include "shell/data/DataTrigger.h"

namespace qb::AccessEffects {

// From the stored settings, then on each change of "appSetting" from now on.
void ApplyStored();
// From one settings object; a member that is missing or of another type means its default (off).
void Apply(const DataValue& appSetting);

}  // namespace qb::AccessEffects
