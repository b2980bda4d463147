#pragma once
// The player data document stored as JSON under "DataPlayer". Member names are the stored names; a
// default-constructed AppData holds the values of a new document.
#include <string>
#include <vector>

#include "shell/data/DataTrigger.h"

namespace qb {

struct AppSetting {
    bool vibrate = false;
    bool targetedAbs = false;
    bool sound = true;
    bool rated = false;
    bool music = true;
    int ratenumber = 2;
    float volume = 1.0f;      // full volume, so a new player's slider and the sound agree
    float resolution = 1.0f;  // share of the native size (SettingsEffects)
    float fps = 60.0f;        // frames per second
    // The comfort choices, stored by name (ComfortSettings); a document from before them reads the defaults.
    std::string theme = "system";     // system | light | dark
    std::string textSize = "normal";  // normal | large | largest
    bool reduceMotion = false;
    bool leftHanded = false;
    std::string colorBlind = "off";  // off | red-green | blue-yellow

    bool operator==(const AppSetting&) const = default;
};

struct AppData {
    AppSetting appSetting;
    bool notifi_default = true;
    std::string timeplay;
    std::vector<std::string> soundfavour;

    bool operator==(const AppData&) const = default;
};

// Reading a stored document: unknown members are ignored, missing members get their type's empty value
// (not the new-document value), and a member of the wrong type is treated as missing and named in
// `wrongMembers`. False when `doc` is not an object at all.
bool ReadAppData(const DataValue& doc, AppData& out, std::vector<std::string>* wrongMembers = nullptr);

void to_json(DataValue& j, const AppSetting& value);
void from_json(const DataValue& j, AppSetting& value);
void to_json(DataValue& j, const AppData& value);
void from_json(const DataValue& j, AppData& value);

// The double whose shortest text is the float's shortest text, so 0.4f is stored as 0.4.
double ShortFloat(float value);

}  // namespace qb
