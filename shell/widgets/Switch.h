#pragma once
// An animated on/off switch: the button itself, with a 0..1 slider as its first child that slides towards
// the new state after a click. The button stays disabled until the slide has ended, so a quick second
// click cannot flip the switch back halfway.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace qb {

class Switch : public Button {
  public:
    static constexpr float kSlideSpeed = 10;  // slider units per second of smoothed frame time

    explicit Switch(std::string name = {});
    const char* TypeName() const override { return "Switch"; }
    std::string Text() const override { return isOn ? "on" : "off"; }

    Panel* switchHandle = nullptr;  // the knob; shows switchOn / switchOff once a slide ends
    std::string switchOn, switchOff;
    bool isOn = false;

    bool animating() const { return _animating; }
    Slider* slider() const { return _slider; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Layout() override;

  private:
    void OnClick();
    void FinishSlide();

    Button* _button = this;
    Slider* _slider = nullptr;
    bool _animating = false;
    bool _enableAtFrameEnd = false;
};

}  // namespace qb
