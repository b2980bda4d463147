#pragma once
// What games and the shell play sounds through: one-shots, sources (music, loops, a game's own player) and
// the master listener volume. Backends: SdlAudioMixer (the device) and RecordingAudioMixer (tests, headless).
// Main thread only.
#include <memory>
#include <unordered_map>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixCore.h"
#include "platform/audio/AudioSource.h"

namespace qb {

class AudioMixer {
  public:
    AudioMixer();
    virtual ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // A null clip plays nothing; volumes are clamped to 0..1.
    void PlayOneShot(const AudioClipPtr& clip, float volume = 1.0f);
    void SetMasterVolume(float volume);
    float MasterVolume() const;

    // The source stops when its handle is destroyed; a handle that outlives the mixer does nothing.
    AudioSource CreateSource(AudioClipPtr clip = nullptr, float volume = 1.0f, bool loop = false);

    // Music and effects switch apart (the player's settings), under the master volume: a looping source
    // is music (the only loops the games play are their tunes), one-shots and other sources are effects.
    // A switch applies at once, also to what is playing.
    void SetMusicOn(bool on);
    bool MusicOn() const { return _musicOn; }
    void SetEffectsOn(bool on);
    bool EffectsOn() const { return _effectsOn; }

  protected:
    friend class AudioSource;
    virtual void DoPlayOneShot(const AudioClipPtr& clip, float volume) = 0;
    virtual void DoSetMasterVolume(float volume) = 0;
    virtual float DoMasterVolume() const = 0;
    virtual void PlaySource(AudioSourceId id, const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void StopSource(AudioSourceId id) = 0;
    virtual void SetSourceVolume(AudioSourceId id, float volume) = 0;
    virtual bool IsSourcePlaying(AudioSourceId id) const = 0;

  private:
    // What AudioSource calls: the backend's calls with the music or effects switch applied.
    void StartSource(AudioSourceId id, const AudioClipPtr& clip, float volume, bool loop);
    void ChangeSourceVolume(AudioSourceId id, float volume);
    void EndSource(AudioSourceId id);
    float Gain(bool loop) const { return (loop ? _musicOn : _effectsOn) ? 1.0f : 0.0f; }
    void Reapply();

    struct Voice {
        float volume;
        bool loop;
    };
    std::unordered_map<AudioSourceId, Voice> _voices;  // sources started and not stopped
    bool _musicOn = true, _effectsOn = true;
    std::shared_ptr<AudioMixer*> _self;  // sources hold it weakly to notice the mixer is gone
    AudioSourceId _nextSource = 1;
};

}  // namespace qb
