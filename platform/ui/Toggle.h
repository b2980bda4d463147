#pragma once
// An on/off switch: a pill with a sliding knob.
#include <functional>

#include "platform/scene/Node.h"

namespace qb {

class Toggle : public Node {
  public:
    explicit Toggle(std::string name = {});
    const char* TypeName() const override { return "Toggle"; }
    std::string Text() const override { return _isOn ? "on" : "off"; }

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on, bool notify = true);
    bool interactable = true;
    Color onColor = Color::Hex(0x22C55E), offColor = Color::Hex(0xCBD2DC), knobColor = Color::White();
    std::function<void(bool)> onValueChanged;

    void Click(const PointerEvent& e) override;
    void Update() override;
    void Draw(Renderer& r) override;
    void RemapColors(const ColorRemap& map) override {
        onColor = map.Fill(onColor);
        offColor = map.Fill(offColor);
        knobColor = map.Fill(knobColor);
    }

  private:
    bool _isOn = false;
    float _knob = 0;  // 0 off .. 1 on, animated
};

}  // namespace qb
