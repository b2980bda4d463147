#pragma once
// Paths into the player data document: member names, "/" between nesting levels.
namespace qb {

struct DataPath {
    static constexpr const char* DataKey = "DataPlayer";  // the storage key, not a path
    static constexpr const char* AppSetting = "appSetting";
    static constexpr const char* Sound = "appSetting/sound";
    static constexpr const char* Music = "appSetting/music";
    static constexpr const char* Volume = "appSetting/volume";
    static constexpr const char* Resolution = "appSetting/resolution";
    static constexpr const char* Fps = "appSetting/fps";
    static constexpr const char* Vibrate = "appSetting/vibrate";
    static constexpr const char* TargetedAbs = "appSetting/targetedAbs";
    static constexpr const char* Rate = "appSetting/rated";
    static constexpr const char* RateNumber = "appSetting/ratenumber";
    static constexpr const char* Theme = "appSetting/theme";
    static constexpr const char* TextSize = "appSetting/textSize";
    static constexpr const char* ReduceMotion = "appSetting/reduceMotion";
    static constexpr const char* LeftHanded = "appSetting/leftHanded";
    static constexpr const char* ColorBlind = "appSetting/colorBlind";
    static constexpr const char* NotiDefault = "notifi_default";
    static constexpr const char* TimePlay = "timeplay";
    static constexpr const char* SoundFavour = "soundfavour";
};

}  // namespace qb
