#pragma once
// One paid ad impression as the advertising layer hands it to analytics.
#include <string>

namespace qb {

struct AdRevenueParam {
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;  // "AppOpenAds", "inter", "Reward" or "banner"
    double revenue = 0;     // US dollars for this impression
    std::string currentcy;
};

}  // namespace qb
