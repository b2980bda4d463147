#pragma once
// A rectangle widget: flat colour or picture, rounded corners, optional border and soft shadow, and a
// fill amount (progress bars, timers). The base of most visible widgets.
#include <string>

#include "platform/scene/Node.h"

namespace qb {

enum class FillMethod { Horizontal, Vertical };

class Panel : public Node {
  public:
    explicit Panel(std::string name = {}, Color color = Color::White(), float radius = 0)
        : Node(std::move(name)), color(color), radius(radius) {}
    const char* TypeName() const override { return "Panel"; }

    Color color;
    float radius = 0;
    std::string picture;          // resource path; empty draws the colour
    bool preserveAspect = false;  // pictures keep their aspect inside the rectangle
    Color borderColor = Color::Clear();
    float borderWidth = 0;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, 10};
    float shadowBlur = 24;
    Color gradientBottom = Color::Clear();  // non-clear: vertical gradient from `color` to this
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;

    void Draw(Renderer& r) override;
    void RemapColors(const ColorRemap& map) override {
        color = map.Fill(color);
        borderColor = map.Fill(borderColor);
        shadowColor = map.Fill(shadowColor);
        gradientBottom = map.Fill(gradientBottom);
    }
};

// A full-screen panel that blocks input to what lies below (modal backgrounds, overlays).
class FullScreenPanel : public Panel {
  public:
    explicit FullScreenPanel(std::string name = {}, Color color = Color(0, 0, 0, 0.5f))
        : Panel(std::move(name), color) {
        SetStretch();
        interactive = true;
    }
    const char* TypeName() const override { return "FullScreenPanel"; }
};

}  // namespace qb
