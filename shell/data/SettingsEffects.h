#pragma once
// What the stored settings do to the device: the mixer's master volume, the frame cap, the render scale,
// the colour roles, the text scale and reduced motion.
// The settings document keeps the frame-rate slider in frames per second and the resolution slider as the
// share of the native size; a value outside their ranges (a document written before the sliders did
// anything held 0) means the defaults, 60 frames per second at the native size. Start-up applies the
// stored values once; the component under the persistent root then follows "OnChangeFPS" and
// "OnChangeResolution" on the bus.
#include <array>
#include <string>

#include "platform/scene/Node.h"
#include "shell/bus/ObserverParam.h"
#include "shell/bus/ObserverReceiver.h"

namespace qb {

class SettingsEffects : public Node, public ObserverReceiver {
  public:
    static constexpr std::array<int, 4> kFrameRates{30, 60, 90, 120};
    static constexpr int kDefaultFrameRate = 60;
    static constexpr float kMinRenderScale = 0.5f;
    static constexpr float kRenderScaleStep = 0.05f;

    SettingsEffects() : Node("SettingsEffects") {}
    void Start() override;

    // Stored slider values to what the device gets.
    static int FrameCap(float stored);                 // the nearest of kFrameRates
    static float RenderScale(float stored);            // in steps of 5 %, 50 % to 100 %
    static std::string VolumeText(float volume);       // "40 %"
    static std::string FrameRateText(float stored);    // "60 fps"
    static std::string RenderScaleText(float stored);  // "75 %"

    // Volume, frame cap, render scale and the comfort choices from the stored settings.
    static void ApplyStored();
    // The stored theme (light or dark colour roles, what is on screen recoloured), text size (the
    // device's text scale) and reduced motion (tweens), each on its own.
    static void ApplyTheme();
    static void ApplyTextSize();
    static void ApplyReduceMotion();

  private:
    void OnChangeFPS(const ObserverParam*);
    void OnChangeResolution(const ObserverParam*);
};

}  // namespace qb
