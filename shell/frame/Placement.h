#pragma once
// Puts a node over a rectangle given in its parent's coordinates from the top-left corner: the layouts of
// the game screens work out rectangles, and this turns one into the node's anchor, pivot, place and size.
#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace qb {

inline void PlaceInRect(Node& node, const Rect& rect) {
    node.anchor = {0, 0};
    node.pivot = {0.5f, 0.5f};
    node.position = rect.Center();
    node.size = {rect.w, rect.h};
}

}  // namespace qb
