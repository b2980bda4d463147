/*
 * Plays light and long pulses on the first SDL haptic device, or records them with their time when
 * no implementation is installed. The SDL version opens its device once in the constructor, and
 * both pulses go through Rumble, which does nothing without a device. Callers reach either version
 * through Haptics::Current().
 */
#include "platform/device/Haptics.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Time.h"

namespace qb {
namespace {

Haptics*& Installed() {
    static Haptics* haptics = nullptr;
    return haptics;
}

RecordingHaptics& Fallback() {
    static RecordingHaptics haptics;
    return haptics;
}

}  // namespace

Haptics& Haptics::Current() {
    Haptics* h = Installed();
    return h ? *h : Fallback();
}

void Haptics::Install(Haptics* haptics) {
    Installed() = haptics;
}

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;  // no haptics on this machine: pulses do nothing
    // Set as soon as the subsystem is up, so the destructor shuts it down even when one of the
    // later steps returns early.
    _subsystem = true;
    if (SDL_NumHaptics() < 1) return;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (!haptic) return;
    // A device that cannot rumble is closed here and _device stays null, so HasDevice() reports
    // false.
    if (SDL_HapticRumbleSupported(haptic) != SDL_TRUE || SDL_HapticRumbleInit(haptic) != 0) {
        SDL_HapticClose(haptic);
        return;
    }
    _device = haptic;
}

SdlHaptics::~SdlHaptics() {
    // The device is closed before the subsystem it belongs to is shut down.
    if (_device) SDL_HapticClose(static_cast<SDL_Haptic*>(_device));
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Rumble(float strength, unsigned milliseconds) {
    if (_device) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_device), strength, milliseconds);
}

// A light impact is a short, soft tick; the vibration matches a phone's default buzz.
void SdlHaptics::LightImpact() {
    Rumble(0.3f, 20);
}
void SdlHaptics::Vibrate() {
    Rumble(0.75f, 400);
}

std::string_view HapticPulseKindName(HapticPulse::Kind kind) {
    return kind == HapticPulse::Kind::Vibrate ? "vibrate" : "light";
}

void RecordingHaptics::LightImpact() {
    _pulses.push_back({HapticPulse::Kind::LightImpact, Time::unscaledTime()});
}
void RecordingHaptics::Vibrate() {
    _pulses.push_back({HapticPulse::Kind::Vibrate, Time::unscaledTime()});
}

int RecordingHaptics::Count(HapticPulse::Kind kind) const {
    return static_cast<int>(std::count_if(_pulses.begin(), _pulses.end(),
                                          [kind](const HapticPulse& p) { return p.kind == kind; }));
}

}  // namespace qb
