#include "platform/audio/AudioMixCore.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {
// Enough for a burst of taps; past it the oldest one-shot gives way.
constexpr std::size_t kMaxVoices = 32;
}  // namespace

float ClampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;
    return std::min(volume, 1.0f);
}

AudioMixCore::AudioMixCore(int sampleRate, int channels)
    : _sampleRate(sampleRate > 0 ? sampleRate : kMixSampleRate), _channels(channels == 1 ? 1 : 2) {}

AudioMixCore::Voice AudioMixCore::MakeVoice(AudioClipPtr clip, AudioSourceId source, float volume,
                                            bool loop) const {
    Voice v;
    v.step = static_cast<double>(clip->SampleRate()) / static_cast<double>(_sampleRate);
    v.clip = std::move(clip);
    v.source = source;
    v.volume = ClampVolume(volume);
    v.loop = loop;
    return v;
}

void AudioMixCore::PlayOneShot(AudioClipPtr clip, float volume) {
    if (!clip || clip->FrameCount() == 0) return;
    if (_voices.size() >= kMaxVoices) {
        auto oldest =
            std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.source == 0; });
        if (oldest == _voices.end()) return;
        _voices.erase(oldest);
    }
    _voices.push_back(MakeVoice(std::move(clip), 0, volume, false));
}

void AudioMixCore::Play(AudioSourceId source, AudioClipPtr clip, float volume, bool loop) {
    Stop(source);
    if (source == 0 || !clip || clip->FrameCount() == 0) return;
    _voices.push_back(MakeVoice(std::move(clip), source, volume, loop));
}

void AudioMixCore::Stop(AudioSourceId source) {
    if (source == 0) return;
    std::erase_if(_voices, [source](const Voice& v) { return v.source == source; });
}

void AudioMixCore::SetVolume(AudioSourceId source, float volume) {
    for (Voice& v : _voices)
        if (source != 0 && v.source == source) v.volume = ClampVolume(volume);
}

bool AudioMixCore::IsPlaying(AudioSourceId source) const {
    return source != 0 && std::any_of(_voices.begin(), _voices.end(),
                                      [source](const Voice& v) { return v.source == source; });
}

float AudioMixCore::ReadFrame(const Voice& voice, int channel) {
    const AudioClip& clip = *voice.clip;
    const std::size_t frames = clip.FrameCount();
    const auto index = static_cast<std::size_t>(voice.position);
    const float frac = static_cast<float>(voice.position - static_cast<double>(index));
    const float a = clip.Sample(index, channel);
    if (frac == 0.0f) return a;
    // Linear interpolation; the frame after the last is the first when looping, silence otherwise.
    std::size_t next = index + 1;
    float b = 0.0f;
    if (next < frames)
        b = clip.Sample(next, channel);
    else if (voice.loop)
        b = clip.Sample(0, channel);
    return a + (b - a) * frac;
}

bool AudioMixCore::Move(Voice& voice, double frames) {
    voice.position += voice.step * frames;
    const auto length = static_cast<double>(voice.clip->FrameCount());
    if (voice.position < length) return true;
    if (!voice.loop) return false;
    voice.position = std::fmod(voice.position, length);
    return true;
}

void AudioMixCore::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const auto channels = static_cast<std::size_t>(_channels);
    const std::size_t frames = out.size() / channels;
    for (Voice& v : _voices) {
        const float gain = v.volume * _master;
        const bool monoOut = channels == 1;
        for (std::size_t f = 0; f < frames; ++f) {
            float* frame = out.data() + f * channels;
            if (monoOut) {
                frame[0] += gain * 0.5f * (ReadFrame(v, 0) + ReadFrame(v, 1));
            } else {
                frame[0] += gain * ReadFrame(v, 0);
                frame[1] += gain * ReadFrame(v, 1);
            }
            if (!Move(v, 1.0)) {
                v.clip.reset();  // ended inside this buffer
                break;
            }
        }
    }
    std::erase_if(_voices, [](const Voice& v) { return !v.clip; });
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

void AudioMixCore::Advance(std::size_t frames) {
    std::erase_if(_voices, [frames](Voice& v) { return !Move(v, static_cast<double>(frames)); });
}

}  // namespace qb
