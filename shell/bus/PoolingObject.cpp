#include "shell/bus/PoolingObject.h"

#include <algorithm>

namespace qb {

namespace {

class PoolMarker : public Node {
  public:
    PoolMarker() : Node("PooledMarker") {
        visible = false;
        SetActive(false);
    }
    std::weak_ptr<const void> Life() const { return _life; }

  private:
    std::shared_ptr<const char> _life = std::make_shared<char>(0);
};

bool MarkedForDestruction(const Node* node) {
    for (; node; node = node->parent())
        if (node->IsDestroyed()) return true;
    return false;
}

}  // namespace

bool PoolingObject::Usable(const Entry& entry) {
    // Only once the token proves the node still exists may it be touched.
    return !entry.alive.expired() && !MarkedForDestruction(entry.node);
}

void PoolingObject::Unmark(const Entry& entry) {
    if (!entry.alive.expired() && entry.marker->parent() == entry.node) entry.node->DetachChild(entry.marker);
}

Node* PoolingObject::GetPooling(std::string_view name) {
    auto it = dic_PoolingObjet.find(name);
    if (it == dic_PoolingObjet.end()) {
        dic_PoolingObjet.emplace(std::string(name), std::deque<Entry>{});
        return nullptr;
    }
    auto& list = it->second;
    while (!list.empty()) {
        Entry entry = list.front();
        list.pop_front();
        if (!Usable(entry)) continue;
        Unmark(entry);
        entry.node->SetActive(true);
        return entry.node;
    }
    return nullptr;
}

void PoolingObject::OnAddPooling(Node* object) {
    if (!object) return;
    auto it = dic_PoolingObjet.find(object->name());
    if (it == dic_PoolingObjet.end()) {
        object->Destroy();
        return;
    }
    auto& list = it->second;
    // Pooling a node twice would hand the same node out twice.
    bool already = std::any_of(list.begin(), list.end(),
                               [object](const Entry& e) { return Usable(e) && e.node == object; });
    if (already) return;
    object->SetActive(false);
    auto* marker = object->Add<PoolMarker>();
    list.push_back(Entry{object, marker, marker->Life()});
}

void PoolingObject::OnRemoveAllPool() {
    for (auto& [name, list] : dic_PoolingObjet)
        for (const Entry& entry : list)
            if (Usable(entry)) Unmark(entry);
    dic_PoolingObjet.clear();
}

std::size_t PoolingObject::CountPooled(std::string_view name) const {
    auto it = dic_PoolingObjet.find(name);
    if (it == dic_PoolingObjet.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(), Usable));
}

}  // namespace qb
