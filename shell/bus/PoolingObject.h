#pragma once
// A name-keyed pool of inactive scene nodes. A name gets a list the first time GetPooling asks for it;
// only nodes whose name has a list are kept, every other node handed to OnAddPooling is destroyed.
//
// The pool does not own its nodes: they stay where they are in the tree, inactive. To notice a pooled node
// that was destroyed meanwhile (its scene unloaded, say) each one carries a small marker child while it is
// pooled; the marker dies with the node, and is removed again when the node leaves the pool.
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"
#include "shell/bus/Singleton.h"

namespace qb {

class PoolingObject : public Singleton<PoolingObject> {
  public:
    PoolingObject() = default;

    // The first live pooled node named like `object`, made active; null when there is none (the caller then
    // makes a new one). Registers the name when it has no list yet.
    Node* GetPooling(const Node& object) { return GetPooling(object.name()); }
    Node* GetPooling(std::string_view name);
    Node* OnGetPool(const Node& objGet) { return GetPooling(objGet); }

    // Keeps the node inactive in its name's list, or destroys it when that name has no list.
    void OnAddPooling(Node* object);
    // Forgets every list; the pooled nodes themselves stay (inactive) where they are.
    void OnRemoveAllPool();

    bool HasList(std::string_view name) const { return dic_PoolingObjet.contains(name); }
    std::size_t CountPooled(std::string_view name) const;  // live entries only

  private:
    struct Entry {
        Node* node = nullptr;
        Node* marker = nullptr;
        std::weak_ptr<const void> alive;  // expires when the marker (and so the node) is deleted
    };
    static bool Usable(const Entry& entry);
    static void Unmark(const Entry& entry);

    std::map<std::string, std::deque<Entry>, std::less<>> dic_PoolingObjet;
};

}  // namespace qb
