#pragma once
// Change events of the player data, keyed by path. A write to "appSetting/volume" fires "appSetting" with
// the changed settings object and then "appSetting/volume" with the new value. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

using DataValue = nlohmann::ordered_json;

class DataTrigger {
  public:
    using Listener = std::function<void(const DataValue& changed)>;
    using ListenerId = std::uint64_t;

    static ListenerId Register(std::string_view path, Listener listener);
    static void Unregister(ListenerId id);
    static void Fire(std::string_view path, const DataValue& changed);
    static void Clear();  // tests

  private:
    struct Slot {
        ListenerId id;
        Listener listener;
    };
    static std::map<std::string, std::vector<Slot>, std::less<>>& Events();
};

}  // namespace qb
