#pragma once
// A short sound held in memory as interleaved float samples (mono or stereo). Clips are shared and
// immutable, so the mixing thread can keep one alive while the main thread lets go of it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// What the mixer produces and what loaded WAV files are converted to.
inline constexpr int kMixSampleRate = 48000;
inline constexpr int kMixChannels = 2;

class AudioClip {
  public:
    // Null (and a warning) when the rate is not positive, the channel count is not 1 or 2, or the sample
    // count is not a whole number of frames.
    static AudioClipPtr FromFloat(std::string name, int sampleRate, int channels, std::vector<float> samples);
    static AudioClipPtr FromInt16(std::string name, int sampleRate, int channels,
                                  std::span<const std::int16_t> samples);

    // A WAV file under content/ ("sounds/click.wav"), converted to float at kMixSampleRate keeping mono
    // mono and anything wider stereo. Null (and one warning) when missing or unreadable.
    static AudioClipPtr LoadWav(std::string_view contentPath);
    // The same from the bytes of a WAV file.
    static AudioClipPtr DecodeWav(std::string_view bytes, std::string name);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    float Duration() const { return static_cast<float>(FrameCount()) / static_cast<float>(_sampleRate); }
    // Sample of one channel of a frame; a mono clip answers the same for both channels.
    float Sample(std::size_t frame, int channel) const {
        return _samples[frame * static_cast<std::size_t>(_channels) +
                        static_cast<std::size_t>(channel < _channels ? channel : 0)];
    }
    const std::vector<float>& Samples() const { return _samples; }

  private:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<float> _samples;
};

}  // namespace qb
