#pragma once
// Value types shared by the advertising-network stand-in, its listeners and its presenter.
#include <string>
#include <string_view>

#include "platform/core/Geometry.h"

namespace qb {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
inline constexpr int kAdFormatCount = 4;

// "banner", "interstitial", "rewarded", "app_open": the keys of the settings file and the test card's label.
std::string_view AdFormatKey(AdFormat format);

// What the network reports with each callback about the ad concerned.
struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars for this impression
};

// A full-screen ad on screen: the presenter reads it every frame for the countdown and the close button.
struct AdShowing {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitIdentifier;
    std::string placement;
    float duration = 0;
    float secondsLeft = 0;
    bool closable = false;      // the close button may be used
    bool grantsReward = false;  // rewarded: watching to the end earns the reward
    bool rewardEarned = false;
};

enum class AdBannerPosition { TopCenter, BottomCenter };

struct AdBannerLook {
    std::string adUnitIdentifier;
    AdBannerPosition position = AdBannerPosition::BottomCenter;
    bool adaptive = false;
    Color background = Color::Black();
};

}  // namespace qb
