#include "shell/widgets/Switch.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "shell/style/Style.h"

namespace qb {
namespace {
constexpr float kWidth = 176;
constexpr float kHeight = 96;  // a fingertip
constexpr float kKnob = 80;
}  // namespace

Switch::Switch(std::string name) : Button(std::move(name), style::kNeutralButton, kHeight / 2) {
    size = {kWidth, kHeight};
    borderColor = style::kDivider;  // the off track would vanish on the page background otherwise
    borderWidth = 2;
    auto* track = Add<Slider>("Slider");
    track->SetStretch({8, 8, 8, 8});
    track->interactive = false;  // the button takes the clicks
    track->trackColor = Color::Clear();
    track->fillColor = Color::Clear();
    track->handleColor = Color::Clear();
    switchHandle = track->Add<Panel>("Handle", style::kSurface, kKnob / 2);
    switchHandle->size = {kKnob, kKnob};
    switchHandle->shadowColor = style::kShadow;
    switchHandle->shadowBlur = 8;
    switchHandle->shadowOffset = {0, 3};
    // Bound here rather than in Start so the switch flips before any listener an owner adds later reads it.
    _button->AddListener([this] { OnClick(); });
}

void Switch::Start() {
    _slider = children().empty() ? nullptr : dynamic_cast<Slider*>(children().front().get());
    if (!_slider) {
        Log::Error("Switch", "First child is not a slider: " + name());
        return;
    }
    _slider->SetValue(isOn ? 1.0f : 0.0f, false);
    if (switchHandle) switchHandle->picture = isOn ? switchOn : switchOff;
}

void Switch::OnClick() {
    if (_animating) return;
    isOn = !isOn;
    _button->interactable = false;
    _animating = true;
}

void Switch::Update() {
    Button::Update();
    if (!_animating) return;
    if (!_slider) {
        FinishSlide();
        return;
    }
    const float target = isOn ? 1.0f : 0.0f;
    const float step = kSlideSpeed * Time::smoothDeltaTime();
    const float v = _slider->value();
    const float next = v < target ? std::min(target, v + step) : std::max(target, v - step);
    _slider->SetValue(next);
    if (next == target) FinishSlide();
}

void Switch::FinishSlide() {
    _animating = false;
    if (switchHandle) switchHandle->picture = isOn ? switchOn : switchOff;
    _enableAtFrameEnd = true;
}

void Switch::LateUpdate() {
    if (!_enableAtFrameEnd) return;
    _enableAtFrameEnd = false;
    _button->interactable = true;
}

void Switch::Layout() {
    color = (isOn ? style::kPositive : style::kNeutralButton);
    if (!_slider || !switchHandle || switchHandle->parent() != _slider) return;
    const float travel = std::max(0.0f, _slider->size.x - switchHandle->size.x);
    switchHandle->position = {(_slider->NormalizedValue() - 0.5f) * travel, 0};
}

}  // namespace qb
