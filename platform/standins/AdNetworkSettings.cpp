#include "platform/standins/AdNetworkSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/storage/Content.h"
#include "platform/core/Log.h"

namespace qb {
namespace {

using nlohmann::json;

// Reads `key` when present with the right kind of value; otherwise keeps `value` and notes the fault.
template <class T>
void ReadMember(const json& object, const char* key, T& value, std::string& faults) {
    auto it = object.find(key);
    if (it == object.end()) return;
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>)
        fits = it->is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        fits = it->is_string();
    else if constexpr (std::is_floating_point_v<T>)
        fits = it->is_number();
    else
        fits = it->is_number_unsigned() || (it->is_number_integer() && it->get<long long>() >= 0);
    if (!fits) {
        faults += faults.empty() ? key : std::string(", ") + key;
        return;
    }
    value = it->get<T>();
}

void ReadFormat(const json& object, AdFormatSettings& format, std::string& faults) {
    ReadMember(object, "fillRate", format.fillRate, faults);
    ReadMember(object, "loadDelay", format.loadDelay, faults);
    ReadMember(object, "revenue", format.revenue, faults);
    ReadMember(object, "duration", format.duration, faults);
    ReadMember(object, "closableAfter", format.closableAfter, faults);
    format.fillRate = std::clamp(format.fillRate, 0.0f, 1.0f);
    format.loadDelay = std::max(0.0f, format.loadDelay);
    format.revenue = std::max(0.0, format.revenue);
    format.duration = std::max(0.0f, format.duration);
    format.closableAfter = std::max(0.0f, format.closableAfter);
}

}  // namespace

AdNetworkSettings AdNetworkSettings::FromJson(std::string_view text, std::string_view source) {
    AdNetworkSettings settings;
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Warning("AdNetwork", std::string(source) + ": not a JSON object, using default ad settings");
        return settings;
    }
    std::string faults;
    ReadMember(root, "networkName", settings.networkName, faults);
    ReadMember(root, "initDelay", settings.initDelay, faults);
    ReadMember(root, "bannerRefresh", settings.bannerRefresh, faults);
    ReadMember(root, "allUnavailable", settings.allUnavailable, faults);
    ReadMember(root, "seed", settings.seed, faults);
    settings.initDelay = std::max(0.0f, settings.initDelay);
    settings.bannerRefresh = std::max(0.0f, settings.bannerRefresh);
    if (auto formats = root.find("formats"); formats != root.end()) {
        if (!formats->is_object())
            faults += faults.empty() ? "formats" : ", formats";
        else
            for (int i = 0; i < kAdFormatCount; ++i) {
                std::string key(AdFormatKey(static_cast<AdFormat>(i)));
                auto it = formats->find(key);
                if (it == formats->end()) continue;
                if (it->is_object())
                    ReadFormat(*it, settings.formats[i], faults);
                else
                    faults += faults.empty() ? key : ", " + key;
            }
    }
    if (!faults.empty())
        Log::Warning("AdNetwork", std::string(source) + ": bad values kept at their defaults: " + faults);
    return settings;
}

AdNetworkSettings AdNetworkSettings::LoadFromContent(std::string_view path) {
    auto text = Content::ReadText(path);
    if (!text) return {};  // ReadText already warned
    return FromJson(*text, path);
}

}  // namespace qb
