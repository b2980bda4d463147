#include "shell/data/DataTrigger.h"

#include <algorithm>

namespace qb {

namespace {
DataTrigger::ListenerId nextId = 1;
}

std::map<std::string, std::vector<DataTrigger::Slot>, std::less<>>& DataTrigger::Events() {
    static std::map<std::string, std::vector<Slot>, std::less<>> events;
    return events;
}

DataTrigger::ListenerId DataTrigger::Register(std::string_view path, Listener listener) {
    auto it = Events().find(path);
    if (it == Events().end()) it = Events().emplace(std::string(path), std::vector<Slot>{}).first;
    ListenerId id = nextId++;
    it->second.push_back(Slot{id, std::move(listener)});
    return id;
}

void DataTrigger::Unregister(ListenerId id) {
    for (auto& [path, slots] : Events()) std::erase_if(slots, [id](const Slot& s) { return s.id == id; });
}

void DataTrigger::Fire(std::string_view path, const DataValue& changed) {
    auto it = Events().find(path);
    if (it == Events().end()) return;
    // A copy, so a listener may register or unregister without upsetting this loop.
    const std::vector<Slot> slots = it->second;
    for (const Slot& slot : slots)
        if (slot.listener) slot.listener(changed);
}

void DataTrigger::Clear() {
    Events().clear();
}

}  // namespace qb
