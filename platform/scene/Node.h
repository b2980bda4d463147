#pragma once
// The scene tree. Every object on screen (and every scene-bound manager) is a Node: a name, an active
// flag, a parent owning its children, a 2D transform, a drawing order, an opacity group and a tint.
//
// Layout: a node's origin is its pivot. Its position is an offset from its anchor point inside the
// parent's rectangle (anchor (0.5, 0.5) is the parent's centre). With `stretch` set, the node's size follows
// the parent's size minus the insets, so screens adapt to tall phones and tablets.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace qb {

class Renderer;

struct PointerEvent {
    Vec2 position;       // reference-canvas coordinates
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // movement since the last event of this pointer
    int pointerId = 0;   // 0 mouse, touch fingers from 1
    int button = 0;      // 0 primary, 1 secondary, 2 middle
    float scrollDelta = 0;
    bool dragging = false;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Maps a widget's colours from one look to another (a light and a dark theme). Text and fill colours are
// asked apart: the same colour may be a surface in one place and a text in another.
class ColorRemap {
  public:
    virtual ~ColorRemap() = default;
    virtual Color Text(Color c) const = 0;
    virtual Color Fill(Color c) const = 0;
};

class Node {
  public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- tree ----
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        AddChild(std::move(child));
        return raw;
    }
    Node* AddChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> DetachChild(Node* child);
    void SetParent(Node* newParent);  // keeps ownership moving with it
    // Deferred: the node is removed after the current frame's update.
    void Destroy();
    bool IsDestroyed() const { return _destroyPending; }
    void DestroyChildren();

    Node* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    Node* Child(std::string_view name) const;
    // "A/B/C" below this node.
    Node* Find(std::string_view path) const;
    std::string Path() const;  // names from the root, '/'-separated
    Node* Root();
    template <class T>
    T* FindComponent() {
        if (auto* self = dynamic_cast<T*>(this)) return self;
        for (auto& c : _children)
            if (auto* found = c->FindComponent<T>()) return found;
        return nullptr;
    }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    virtual const char* TypeName() const { return "Node"; }
    virtual std::string Text() const { return {}; }

    // ---- state ----
    bool activeSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // ---- transform and look ----
    Vec2 position;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchor{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, clockwise on screen
    bool stretch = false;
    Insets insets;
    int order = 0;      // drawing order among siblings; equal orders keep insertion order
    float opacity = 1;  // multiplies into every child: an opacity group
    Color tint = Color::White();
    bool clipChildren = false;
    bool interactive = false;  // receives pointer events
    bool visible = true;       // drawn (an invisible node still updates and may receive input)
    // When not negative: everything the node and its children draw lies within this far of its rectangle, so
    // a node wholly outside the clip (a tile scrolled away) is not drawn at all.
    float drawMargin = -1;

    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec2 WorldToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }
    Vec2 LocalToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    Rect WorldBounds() const;  // axis-aligned bounds of the rectangle on the canvas
    Vec2 WorldCenter() const { return LocalToWorld(LocalRect().Center()); }
    float WorldOpacity() const;
    void SetStretch(Insets margins = {});

    // ---- pointer hooks (set by owners; virtual handlers below call them) ----
    std::function<void(const PointerEvent&)> onPointerDown, onPointerUp, onClick, onBeginDrag, onDrag,
        onEndDrag, onScroll;
    bool HandlesDrag() const { return onBeginDrag || onDrag || onEndDrag || WantsDrag(); }
    bool HandlesScroll() const { return onScroll || WantsScroll(); }

    virtual void PointerDown(const PointerEvent& e) {
        if (onPointerDown) onPointerDown(e);
    }
    virtual void PointerUp(const PointerEvent& e) {
        if (onPointerUp) onPointerUp(e);
    }
    virtual void Click(const PointerEvent& e) {
        if (onClick) onClick(e);
    }
    virtual void BeginDrag(const PointerEvent& e) {
        if (onBeginDrag) onBeginDrag(e);
    }
    virtual void Drag(const PointerEvent& e) {
        if (onDrag) onDrag(e);
    }
    virtual void EndDrag(const PointerEvent& e) {
        if (onEndDrag) onEndDrag(e);
    }
    virtual void Scroll(const PointerEvent& e) {
        if (onScroll) onScroll(e);
    }
    virtual bool HitTest(Vec2 local) const { return LocalRect().ContainsClosed(local); }

    // ---- lifecycle, called by the frame loop ----
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Layout pass before drawing; widgets arrange their children here.
    virtual void Layout() {}
    // Draw in local space (origin at the pivot); the renderer holds the world transform.
    virtual void Draw(Renderer&) {}
    // Passes each colour the node keeps through the remap (the widgets do; a node that draws with colours
    // of its own overrides it). Children are walked by the caller.
    virtual void RemapColors(const ColorRemap&) {}
    // Called after children are drawn (frames, overlays).
    virtual void DrawOver(Renderer&) {}

    // Frame-loop internals.
    void UpdateTree();
    void LayoutTree();
    void DrawTree(Renderer& renderer, float parentOpacity);
    void CollectGarbage();
    std::vector<Node*> SortedChildren() const;

  protected:
    virtual bool WantsDrag() const { return false; }
    virtual bool WantsScroll() const { return false; }

  private:
    void SetActiveInHierarchyChanged(bool nowActive);
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    bool _active = true;
    bool _started = false;
    bool _destroyPending = false;
    bool _wasActiveInHierarchy = false;
};

}  // namespace qb
