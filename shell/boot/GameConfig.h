#pragma once
// Fixed values of the shell.
namespace qb {

struct GameConfig {
    static constexpr const char* NameSceneMenu = "StartScene";
    static constexpr float TimeDelayShowAd = 30.0f;  // not read: the ad configuration sets the pacing
    static constexpr bool Notifi_Default = true;
    static constexpr bool IsCanUseAllReward = false;
    static constexpr float NumberShakeTimeButton = 0.15f;
};

}  // namespace qb
