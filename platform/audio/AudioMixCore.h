#pragma once
// The mixing itself, with no device and no locking: a list of playing voices summed into an interleaved
// float buffer. SdlAudioMixer runs it under its mutex in the device callback; tests call it directly.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace qb {

using AudioSourceId = std::uint32_t;  // 0 is a one-shot with no source

// NaN and negatives give 0, above 1 gives 1.
float ClampVolume(float volume);

class AudioMixCore {
  public:
    explicit AudioMixCore(int sampleRate = kMixSampleRate, int channels = kMixChannels);

    void PlayOneShot(AudioClipPtr clip, float volume);
    // Starts the source's clip from its beginning, replacing what the source was playing.
    void Play(AudioSourceId source, AudioClipPtr clip, float volume, bool loop);
    void Stop(AudioSourceId source);
    void SetVolume(AudioSourceId source, float volume);
    bool IsPlaying(AudioSourceId source) const;
    void SetMasterVolume(float volume) { _master = ClampVolume(volume); }
    float MasterVolume() const { return _master; }
    std::size_t VoiceCount() const { return _voices.size(); }

    // Overwrites `out` (whole frames of interleaved samples) with the mix, clamped to [-1, 1], and moves
    // every voice on; finished one-shots and sources drop out.
    void Mix(std::span<float> out);
    // Moves every voice on by `frames` without producing sound (no device to play to).
    void Advance(std::size_t frames);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }

  private:
    struct Voice {
        AudioClipPtr clip;
        AudioSourceId source = 0;
        double position = 0.0;  // in clip frames
        double step = 1.0;      // clip frames per output frame
        float volume = 1.0f;
        bool loop = false;
    };
    Voice MakeVoice(AudioClipPtr clip, AudioSourceId source, float volume, bool loop) const;
    static float ReadFrame(const Voice& voice, int channel);
    static bool Move(Voice& voice, double frames);  // false when the voice has ended

    int _sampleRate;
    int _channels;
    float _master = 1.0f;
    std::vector<Voice> _voices;
};

}  // namespace qb
