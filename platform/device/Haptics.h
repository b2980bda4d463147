#pragma once
// Haptic pulses: a light impact (toggles, taps) and the longer device vibration. SdlHaptics rumbles the
// first haptic device when there is one and does nothing otherwise; RecordingHaptics counts pulses for
// tests and the headless driver and is what runs when nothing is installed. Main thread only.
#include <string_view>
#include <vector>

namespace qb {

class Haptics {
  public:
    virtual ~Haptics() = default;
    virtual void LightImpact() = 0;
    virtual void Vibrate() = 0;

    static Haptics& Current();
    static void Install(Haptics* haptics);  // not owned; null restores the built-in recorder
};

class SdlHaptics : public Haptics {
  public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void LightImpact() override;
    void Vibrate() override;
    bool HasDevice() const { return _device != nullptr; }

  private:
    void Rumble(float strength, unsigned milliseconds);

    void* _device = nullptr;  // SDL_Haptic, kept opaque so this header needs no SDL
    bool _subsystem = false;
};

struct HapticPulse {
    enum class Kind { LightImpact, Vibrate };
    Kind kind = Kind::LightImpact;
    float time = 0.0f;  // Time::unscaledTime() of the pulse
};

// "light", "vibrate"
std::string_view HapticPulseKindName(HapticPulse::Kind kind);

class RecordingHaptics : public Haptics {
  public:
    void LightImpact() override;
    void Vibrate() override;

    const std::vector<HapticPulse>& Pulses() const { return _pulses; }
    int Count(HapticPulse::Kind kind) const;
    void Clear() { _pulses.clear(); }

  private:
    std::vector<HapticPulse> _pulses;
};

}  // namespace qb
