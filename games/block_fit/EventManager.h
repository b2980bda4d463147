#pragma once
// The game's own event manager: string topics published inside the block-fit scene only ("BundleSelected",
// "PackSelected", "ActiveLevelCompleted", "LevelStarted"). Handlers run at once, in subscription order.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qb::block_fit {

class EventManager {
  public:
    static constexpr const char* kBundleSelected = "BundleSelected";
    static constexpr const char* kPackSelected = "PackSelected";
    static constexpr const char* kActiveLevelCompleted = "ActiveLevelCompleted";
    static constexpr const char* kLevelStarted = "LevelStarted";

    void Subscribe(const std::string& topic, std::function<void()> handler) {
        _handlers[topic].push_back(std::move(handler));
    }
    void Publish(const std::string& topic) {
        auto it = _handlers.find(topic);
        if (it == _handlers.end()) return;
        const auto handlers = it->second;  // a handler may subscribe more
        for (const auto& h : handlers) h();
    }
    void Clear() { _handlers.clear(); }

  private:
    std::map<std::string, std::vector<std::function<void()>>> _handlers;
};

}  // namespace qb::block_fit
