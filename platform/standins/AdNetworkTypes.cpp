#include "platform/standins/AdNetworkTypes.h"

namespace qb {

std::string_view AdFormatKey(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app_open";
    }
    return "unknown";
}

}  // namespace qb
