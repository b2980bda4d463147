#include "platform/audio/AudioMixer.h"

namespace qb {

AudioMixer::AudioMixer() : _self(std::make_shared<AudioMixer*>(this)) {}
AudioMixer::~AudioMixer() = default;

void AudioMixer::PlayOneShot(const AudioClipPtr& clip, float volume) {
    if (clip && _effectsOn) DoPlayOneShot(clip, ClampVolume(volume));
}

void AudioMixer::SetMusicOn(bool on) {
    _musicOn = on;
    Reapply();
}

void AudioMixer::SetEffectsOn(bool on) {
    _effectsOn = on;
    Reapply();
}

void AudioMixer::Reapply() {
    for (auto it = _voices.begin(); it != _voices.end();) {
        if (!IsSourcePlaying(it->first)) {
            it = _voices.erase(it);
            continue;
        }
        SetSourceVolume(it->first, it->second.volume * Gain(it->second.loop));
        ++it;
    }
}

void AudioMixer::StartSource(AudioSourceId id, const AudioClipPtr& clip, float volume, bool loop) {
    _voices[id] = {volume, loop};
    PlaySource(id, clip, volume * Gain(loop), loop);
}

void AudioMixer::ChangeSourceVolume(AudioSourceId id, float volume) {
    auto it = _voices.find(id);
    if (it != _voices.end()) it->second.volume = volume;
    SetSourceVolume(id, it != _voices.end() ? volume * Gain(it->second.loop) : volume);
}

void AudioMixer::EndSource(AudioSourceId id) {
    _voices.erase(id);
    StopSource(id);
}

void AudioMixer::SetMasterVolume(float volume) {
    DoSetMasterVolume(ClampVolume(volume));
}
float AudioMixer::MasterVolume() const {
    return DoMasterVolume();
}

AudioSource AudioMixer::CreateSource(AudioClipPtr clip, float volume, bool loop) {
    AudioSource source(_self, _nextSource++);
    source._clip = std::move(clip);
    source._volume = ClampVolume(volume);  // not SetVolume: nothing plays yet, so nothing to tell the backend
    source._loop = loop;
    return source;
}

}  // namespace qb
