#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"

namespace qb {

AudioSource::~AudioSource() {
    Release();
}

AudioSource::AudioSource(AudioSource&& other) noexcept
    : _mixer(std::move(other._mixer)),
      _id(other._id),
      _clip(std::move(other._clip)),
      _volume(other._volume),
      _loop(other._loop),
      _mute(other._mute) {
    other._mixer.reset();
    other._id = 0;
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this != &other) {
        Release();
        _mixer = std::move(other._mixer);
        _id = other._id;
        _clip = std::move(other._clip);
        _volume = other._volume;
        _loop = other._loop;
        _mute = other._mute;
        other._mixer.reset();
        other._id = 0;
    }
    return *this;
}

AudioMixer* AudioSource::Mixer() const {
    auto self = _mixer.lock();
    return self ? *self : nullptr;
}

void AudioSource::Release() {
    if (IsPlaying()) Stop();
    _mixer.reset();
    _id = 0;
}

void AudioSource::SetVolume(float volume) {
    _volume = ClampVolume(volume);
    if (AudioMixer* m = Mixer()) m->ChangeSourceVolume(_id, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (AudioMixer* m = Mixer()) m->ChangeSourceVolume(_id, EffectiveVolume());
}

void AudioSource::Play() {
    AudioMixer* m = Mixer();
    if (!m) return;
    if (_clip)
        m->StartSource(_id, _clip, EffectiveVolume(), _loop);
    else if (m->IsSourcePlaying(_id))
        m->EndSource(_id);
}

void AudioSource::Stop() {
    if (AudioMixer* m = Mixer()) m->EndSource(_id);
}

bool AudioSource::IsPlaying() const {
    AudioMixer* m = Mixer();
    return m && m->IsSourcePlaying(_id);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (AudioMixer* m = Mixer()) m->PlayOneShot(clip, EffectiveVolume() * ClampVolume(volumeScale));
}

}  // namespace qb
