#pragma once
// A node of the computer's move tree; children in the order they were added.
#include <list>
#include <utility>

namespace qb::checkers {

template <class T>
class TreeNode {
  public:
    explicit TreeNode(T value) : Value(std::move(value)) {}

    TreeNode& AddChild(T value) { return Children.emplace_back(std::move(value)); }
    void RemoveChild(const TreeNode& node) {
        Children.remove_if([&](const TreeNode& child) { return &child == &node; });
    }

    T Value;
    std::list<TreeNode> Children;
};

}  // namespace qb::checkers
