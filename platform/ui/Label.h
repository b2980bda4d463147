#pragma once
// A text label in DejaVu Sans. Its size box is the layout box; the text aligns inside it.
#include <string>

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace qb {

class Label : public Node {
  public:
    Label(std::string name = {}, std::string text = {}, float fontSize = 48, Color color = Color::Black(),
          bool bold = false)
        : Node(std::move(name)), text(std::move(text)), color(color) {
        style.size = fontSize;
        style.bold = bold;
    }
    const char* TypeName() const override { return "Label"; }
    std::string Text() const override { return text; }
    void SetText(std::string t) { text = std::move(t); }

    std::string text;
    Color color;
    TextStyle style;
    Color shadow = Color::Clear();  // a soft drop shadow behind the glyphs

    void Draw(Renderer& r) override;
    void RemapColors(const ColorRemap& map) override { color = map.Text(color); }
};

}  // namespace qb
