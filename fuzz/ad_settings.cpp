// The ad network's tuning and the ad configuration, both shipped as content.
#include "fuzz/FuzzInput.h"
#include "platform/standins/AdNetworkSettings.h"
#include "services/AdConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = qb::fuzz::Text(data, size);
    qb::AdNetworkSettings::FromJson(text, "network.json");
    qb::AdConfig::FromJson(text, "AdConfig.json");
    return 0;
}
