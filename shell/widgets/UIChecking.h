#pragma once
// Pointer-over-interface queries: every interactive node under a point, topmost first, by the same rules
// the event system uses to pick the node that receives a press. Every interactive node is an interface
// element here, so "on the UI layer" means "any interactive node".
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace qb {

class UIChecking {
  public:
    UIChecking() = delete;

    // Under the event system's last pointer position, in the running application's canvas.
    static std::vector<Node*> GetEventSystemRaycastResults();
    static bool IsPointerOverUIElement();
    static bool IsPointerOverUIElementName(std::string_view targetChecking);

    static std::vector<Node*> RaycastAll(Node& root, Vec2 position);
    static bool IsPointerOverUIElementAt(Vec2 position);
};

}  // namespace qb
