#pragma once
// A handle to one voice of a mixer: a clip, a volume, a loop flag. Move-only; destroying it stops the sound.
// A default-constructed handle (or one whose mixer is gone) accepts every call and plays nothing.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixCore.h"

namespace qb {

class AudioMixer;

class AudioSource {
  public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Clip and loop flag take effect at the next Play.
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    const AudioClipPtr& Clip() const { return _clip; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    // Volume and mute apply at once, also to what is playing.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetMute(bool mute);
    bool Mute() const { return _mute; }

    void Play();  // from the start of the clip, replacing what this source plays
    void Stop();
    bool IsPlaying() const;
    // Fire and forget at this source's volume times `volumeScale`, leaving its own clip alone.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

    AudioSourceId Id() const { return _id; }

  private:
    friend class AudioMixer;
    AudioSource(std::weak_ptr<AudioMixer*> mixer, AudioSourceId id) : _mixer(std::move(mixer)), _id(id) {}
    AudioMixer* Mixer() const;
    float EffectiveVolume() const { return _mute ? 0.0f : _volume; }
    void Release();

    std::weak_ptr<AudioMixer*> _mixer;
    AudioSourceId _id = 0;
    AudioClipPtr _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
};

}  // namespace qb
