#pragma once
// The ad configuration: the minimum gap between interstitials, the SDK keys and ad-unit identifiers.
// Shipped as content ("ads/AdConfig.json"); the environment variable QB_AD_SDK_KEY, when set, replaces the
// shipped SDK key so a real key never has to live in the repository. Keys are never logged.
#include <string>
#include <string_view>

namespace qb {

class AdConfig {
  public:
    static constexpr std::string_view kContentPath = "ads/AdConfig.json";

    int AdTimeDelay = 30;
    std::string SdkKey_Android;
    std::string SdkKey_IOS;
    std::string Android_Banner;
    std::string Android_Inter;
    std::string Android_Reward;
    std::string Android_AppOpenAds;
    std::string IOS_Banner;
    std::string IOS_Inter;
    std::string IOS_Reward;
    std::string IOS_AppOpenAds;

    // A damaged file or member gives one warning and keeps the defaults for what is bad.
    static AdConfig FromJson(std::string_view text, std::string_view source);
    static AdConfig Load(std::string_view path = kContentPath);

    // The Android values, which are the ones in use.
    void OnChangeAdsConfig(std::string& banner, std::string& inter, std::string& reward, std::string& appopen,
                           std::string& key) const;
};

}  // namespace qb
