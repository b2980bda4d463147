#include "shell/data/SettingsEffects.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/device/DeviceSettings.h"
#include "platform/routines/Tween.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/AccessEffects.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/style/Style.h"

namespace qb {

void SettingsEffects::Start() {
    Observer::Main().AddObserver(GameEventsConfig::OnChangeFPS,
                                 BusHandler(this, &SettingsEffects::OnChangeFPS));
    Observer::Main().AddObserver(GameEventsConfig::OnChangeResolution,
                                 BusHandler(this, &SettingsEffects::OnChangeResolution));
}

int SettingsEffects::FrameCap(float stored) {
    if (!(stored >= kFrameRates.front() - 15.0f && stored <= kFrameRates.back() + 15.0f))
        return kDefaultFrameRate;
    int best = kDefaultFrameRate;
    for (int rate : kFrameRates)
        if (std::fabs(stored - rate) < std::fabs(stored - best)) best = rate;
    return best;
}

float SettingsEffects::RenderScale(float stored) {
    if (!(stored >= kMinRenderScale - kRenderScaleStep / 2 && stored <= 1.0f + kRenderScaleStep / 2))
        return 1.0f;
    const float steps = std::round((stored - kMinRenderScale) / kRenderScaleStep);
    return std::clamp(kMinRenderScale + steps * kRenderScaleStep, kMinRenderScale, 1.0f);
}

namespace {
std::string Percent(float share) {
    return std::to_string(int(std::lround(share * 100))) + " %";
}
}  // namespace

std::string SettingsEffects::VolumeText(float volume) {
    return Percent(std::clamp(volume, 0.0f, 1.0f));
}
std::string SettingsEffects::FrameRateText(float stored) {
    return std::to_string(FrameCap(stored)) + " fps";
}
std::string SettingsEffects::RenderScaleText(float stored) {
    return Percent(RenderScale(stored));
}

void SettingsEffects::ApplyStored() {
    Audio::Mixer().SetMasterVolume(GameSettingMgr::_Volume());
    Audio::Mixer().SetEffectsOn(GameSettingMgr::_Sound());
    Audio::Mixer().SetMusicOn(GameSettingMgr::_Music());
    DeviceSettings::Current().SetTargetFrameRate(FrameCap(GameSettingMgr::_FPS()));
    DeviceSettings::Current().SetRenderScale(RenderScale(GameSettingMgr::_Resolution()));
    AccessEffects::ApplyStored();
    ApplyTheme();
    ApplyTextSize();
    ApplyReduceMotion();
}

void SettingsEffects::ApplyTheme() {
    style::UseDarkRoles(GameSettingMgr::IsDarkTheme());
}

void SettingsEffects::ApplyTextSize() {
    DeviceSettings::Current().SetTextScale(comfort::TextScale(GameSettingMgr::_TextSize()));
}

void SettingsEffects::ApplyReduceMotion() {
    Tweens::SetReduceMotion(GameSettingMgr::_ReduceMotion());
}

void SettingsEffects::OnChangeFPS(const ObserverParam*) {
    DeviceSettings::Current().SetTargetFrameRate(FrameCap(GameSettingMgr::_FPS()));
}

void SettingsEffects::OnChangeResolution(const ObserverParam*) {
    DeviceSettings::Current().SetRenderScale(RenderScale(GameSettingMgr::_Resolution()));
}

}  // namespace qb
