#pragma once
// Tuning of the advertising stand-in, read from content ("ads/network.json"), never built into the code.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/standins/AdNetworkTypes.h"

namespace qb {

struct AdFormatSettings {
    float fillRate = 1;       // chance that a load request fills, 0..1
    float loadDelay = 1;      // unscaled seconds from a load request to its answer
    double revenue = 0.001;   // US dollars reported per impression
    float duration = 5;       // seconds a full-screen ad runs (its countdown)
    float closableAfter = 0;  // seconds before the close button is offered
};

struct AdNetworkSettings {
    std::string networkName = "StandIn";
    float initDelay = 0.5f;       // unscaled seconds until initialisation reports back
    float bannerRefresh = 30;     // seconds between banner impressions while visible; 0 = one per show
    bool allUnavailable = false;  // every format refuses to fill and show
    std::uint64_t seed = 1;       // fill draws use their own generator, never the games' one
    std::array<AdFormatSettings, kAdFormatCount> formats{};

    AdFormatSettings& For(AdFormat format) { return formats[static_cast<int>(format)]; }
    const AdFormatSettings& For(AdFormat format) const { return formats[static_cast<int>(format)]; }

    // A damaged file or member gives one warning naming `source` and keeps the defaults for what is bad.
    static AdNetworkSettings FromJson(std::string_view text, std::string_view source);
    static AdNetworkSettings LoadFromContent(std::string_view path = "ads/network.json");
};

}  // namespace qb
