#include "shell/widgets/UIChecking.h"

#include "platform/device/Application.h"
#include "platform/scene/EventSystem.h"

namespace qb {
namespace {

// Mirrors the event system's hit test, but keeps every hit instead of stopping at the first.
void Collect(Node* node, Vec2 world, std::vector<Node*>& out) {
    if (!node->activeSelf() || node->IsDestroyed() || node->opacity <= 0.001f) return;
    const Vec2 local = node->WorldToLocal(world);
    if (node->clipChildren && !node->LocalRect().ContainsClosed(local)) return;
    auto kids = node->SortedChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) Collect(*it, world, out);
    if (node->interactive && node->HitTest(local)) out.push_back(node);
}

std::vector<Node*> RaycastInApp(Vec2 position) {
    Application* app = Application::Current();
    if (!app || !app->Ok()) return {};
    return UIChecking::RaycastAll(app->root(), position);
}

}  // namespace

std::vector<Node*> UIChecking::RaycastAll(Node& root, Vec2 position) {
    std::vector<Node*> out;
    Collect(&root, position, out);
    return out;
}

std::vector<Node*> UIChecking::GetEventSystemRaycastResults() {
    EventSystem* events = EventSystem::Current();
    if (!events) return {};
    return RaycastInApp(events->LastPointerPosition());
}

bool UIChecking::IsPointerOverUIElement() {
    return !GetEventSystemRaycastResults().empty();
}

bool UIChecking::IsPointerOverUIElementName(std::string_view targetChecking) {
    const auto hits = GetEventSystemRaycastResults();
    return !hits.empty() && hits.front()->name() == targetChecking;
}

bool UIChecking::IsPointerOverUIElementAt(Vec2 position) {
    return !RaycastInApp(position).empty();
}

}  // namespace qb
