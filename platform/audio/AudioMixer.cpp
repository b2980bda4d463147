#include "platform/audio/AudioMixer.h"

namespace qb {

AudioMixer::AudioMixer() : _self(std::make_shared<AudioMixer*>(this)) {}
AudioMixer::~AudioMixer() = default;

void AudioMixer::PlayOneShot(const AudioClipPtr& clip, float volume) {
    if (clip) DoPlayOneShot(clip, ClampVolume(volume));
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
