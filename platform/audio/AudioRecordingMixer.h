#pragma once
// A mixer that plays nothing and writes down every call, for tests and the headless driver. A source
// counts as playing until its clip's length has passed on the unscaled clock (for ever when looped).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace qb {

struct AudioEvent {
    enum class Kind { OneShot, Play, Stop, SetVolume, MasterVolume };
    Kind kind = Kind::OneShot;
    std::string clip;  // empty for master volume, and for a source with nothing playing
    float volume = 0.0f;
    bool loop = false;
    AudioSourceId source = 0;
    float time = 0.0f;  // Time::unscaledTime() of the call
};

// "oneshot", "play", "stop", "volume", "master"
std::string_view AudioEventKindName(AudioEvent::Kind kind);

class RecordingAudioMixer : public AudioMixer {
  public:
    const std::vector<AudioEvent>& Events() const { return _events; }
    // Events of a kind, optionally only those of one clip.
    int Count(AudioEvent::Kind kind, std::string_view clip = {}) const;
    void Clear() { _events.clear(); }

  protected:
    void DoPlayOneShot(const AudioClipPtr& clip, float volume) override;
    void DoSetMasterVolume(float volume) override;
    float DoMasterVolume() const override { return _master; }
    void PlaySource(AudioSourceId id, const AudioClipPtr& clip, float volume, bool loop) override;
    void StopSource(AudioSourceId id) override;
    void SetSourceVolume(AudioSourceId id, float volume) override;
    bool IsSourcePlaying(AudioSourceId id) const override;

  private:
    struct Playing {
        AudioClipPtr clip;
        float start = 0.0f;
        bool loop = false;
    };
    void Record(AudioEvent::Kind kind, const AudioClipPtr& clip, float volume, bool loop, AudioSourceId id);
    const Playing* Find(AudioSourceId id) const;  // null once a clip has run out

    std::vector<AudioEvent> _events;
    std::unordered_map<AudioSourceId, Playing> _playing;
    float _master = 1.0f;
};

}  // namespace qb
