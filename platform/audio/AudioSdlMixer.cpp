#include "platform/audio/AudioSdlMixer.h"

#include <SDL.h>

#include <span>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace qb {

SdlAudioMixer::SdlAudioMixer() : _core(kMixSampleRate, kMixChannels), _silentClock(Time::unscaledTime()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio", std::string("no audio device (") + SDL_GetError() + "); sounds are silent");
        return;
    }
    _subsystem = true;
    SDL_AudioSpec want{};
    want.freq = kMixSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = 1024;
    want.callback = &SdlAudioMixer::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so the callback sees our format.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        Log::Warning("Audio", std::string("no audio device (") + SDL_GetError() + "); sounds are silent");
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioMixer::~SdlAudioMixer() {
    if (_device != 0) SDL_CloseAudioDevice(_device);  // waits for a running callback
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioMixer::Callback(void* self, std::uint8_t* stream, int length) {
    auto* mixer = static_cast<SdlAudioMixer*>(self);
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
    std::lock_guard lock(mixer->_mutex);
    mixer->_core.Mix(out);
}

void SdlAudioMixer::CatchUpSilent() const {
    if (_device != 0) return;
    const float now = Time::unscaledTime();
    if (now > _silentClock)
        _core.Advance(
            static_cast<std::size_t>((now - _silentClock) * static_cast<float>(_core.SampleRate())));
    _silentClock = now;
}

void SdlAudioMixer::DoPlayOneShot(const AudioClipPtr& clip, float volume) {
    std::lock_guard lock(_mutex);
    CatchUpSilent();
    _core.PlayOneShot(clip, volume);
}

void SdlAudioMixer::DoSetMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _core.SetMasterVolume(volume);
}

float SdlAudioMixer::DoMasterVolume() const {
    std::lock_guard lock(_mutex);
    return _core.MasterVolume();
}

void SdlAudioMixer::PlaySource(AudioSourceId id, const AudioClipPtr& clip, float volume, bool loop) {
    std::lock_guard lock(_mutex);
    CatchUpSilent();
    _core.Play(id, clip, volume, loop);
}

void SdlAudioMixer::StopSource(AudioSourceId id) {
    std::lock_guard lock(_mutex);
    _core.Stop(id);
}

void SdlAudioMixer::SetSourceVolume(AudioSourceId id, float volume) {
    std::lock_guard lock(_mutex);
    _core.SetVolume(id, volume);
}

bool SdlAudioMixer::IsSourcePlaying(AudioSourceId id) const {
    std::lock_guard lock(_mutex);
    CatchUpSilent();
    return _core.IsPlaying(id);
}

}  // namespace qb
