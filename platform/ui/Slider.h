#pragma once
// A horizontal slider: a track, its filled part and a round handle; press or drag anywhere on it.
#include <functional>

#include "platform/ui/Panel.h"

namespace qb {

class Slider : public Node {
  public:
    explicit Slider(std::string name = {});
    const char* TypeName() const override { return "Slider"; }
    std::string Text() const override;

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Color trackColor = Color::Hex(0xD9DEE8), fillColor = Color::Hex(0x3B82F6), handleColor = Color::White();
    std::function<void(float)> onValueChanged;

    float value() const { return _value; }
    void SetValue(float v, bool notify = true);
    float NormalizedValue() const;

    void PointerDown(const PointerEvent& e) override;
    void Drag(const PointerEvent& e) override;
    void Draw(Renderer& r) override;
    void RemapColors(const ColorRemap& map) override {
        trackColor = map.Fill(trackColor);
        fillColor = map.Fill(fillColor);
        handleColor = map.Fill(handleColor);
    }

  protected:
    bool WantsDrag() const override { return true; }

  private:
    void SetFromPointer(Vec2 canvas);
    float _value = 0;
};

}  // namespace qb
