#pragma once
// Every topic and event name of the bus. Code names topics only through these constants.
namespace qb {

struct GameEventsConfig {
    // Sent on the bus.
    static constexpr const char* OnBackHomeMenu = "OnBackHomeMenu";
    static constexpr const char* OnPlayMiniGame = "levelstart";
    static constexpr const char* OnReplayMiniGame = "levelreplay";
    static constexpr const char* OnPlayNextLevelMiniGame = "nextlevel";
    static constexpr const char* OnContinueMiniGame = "levelup";
    static constexpr const char* OnChangeSound = "OnChangeSound";
    static constexpr const char* OnChangeVibrate = "OnChangeVibrate";
    static constexpr const char* OnChangeTargetedAbs = "OnChangeTargetedAbs";
    static constexpr const char* OnChangeFPS = "OnChangeFPS";
    static constexpr const char* OnChangeResolution = "OnChangeResolution";
    static constexpr const char* OnChangeTheme = "OnChangeTheme";
    static constexpr const char* OnChangeTextSize = "OnChangeTextSize";
    static constexpr const char* OnChangeReduceMotion = "OnChangeReduceMotion";
    static constexpr const char* OnChangeLeftHanded = "OnChangeLeftHanded";
    static constexpr const char* OnChangeColorBlind = "OnChangeColorBlind";

    // Defined but never sent; "levelstart", "levelend", "click_ads" and "view_ads" are analytics events too.
    static constexpr const char* OnClickAds = "click_ads";
    static constexpr const char* OnViewAds = "view_ads";
    static constexpr const char* OnEndMiniGame = "levelend";
    static constexpr const char* OnOutWhenPlayMiniGame = "OnOutWhenPlayMiniGame";
    static constexpr const char* OnUserBackGame = "OnUserBackGame";
    static constexpr const char* OnCompleteLevelMiniGame = "OnCompleteLevelMiniGame";
    static constexpr const char* OnUseReward = "OnUseReward";
    static constexpr const char* OnUserCompleteWatchReward = "OnUserCompleteWatchReward";
    static constexpr const char* OnAdRevenue = "OnAdRevenue";
    static constexpr const char* OnAdRevenueAppOpenAd = "OnAdRevenueAppOpenAd";
    static constexpr const char* OnChangeDifficulty = "OnChangeDifficulty";
};

}  // namespace qb
