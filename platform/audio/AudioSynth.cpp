#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qb {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kEdgeFade = 0.003f;  // seconds faded at the very end of each tone so it never clicks

struct NamedSound {
    UiSound sound;
    std::string_view name;
};
constexpr std::array<NamedSound, 8> kNames{{{UiSound::Click, "click"},
                                            {UiSound::Pop, "pop"},
                                            {UiSound::Whoosh, "whoosh"},
                                            {UiSound::SuccessChime, "success"},
                                            {UiSound::FailBuzz, "fail"},
                                            {UiSound::DiceRoll, "dice"},
                                            {UiSound::PieceDrop, "drop"},
                                            {UiSound::CardFlip, "flip"}}};

float Oscillator(Waveform wave, float phase, std::uint32_t& noise) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Triangle:
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Waveform::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Saw:
            return 2.0f * phase - 1.0f;
        case Waveform::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

float Envelope(const SynthTone& tone, float t) {
    float level = tone.attack > 0.0f && t < tone.attack ? t / tone.attack : 1.0f;
    if (tone.decay > 0.0f && t > tone.attack) level *= std::exp(-(t - tone.attack) / tone.decay);
    const float left = tone.duration - t;
    if (left < kEdgeFade) level *= std::max(0.0f, left / kEdgeFade);
    return level;
}

// Exponential sweep, so a glide sounds even across octaves.
float Sweep(float from, float to, float u) {
    if (from <= 0.0f || to <= 0.0f) return from + (to - from) * u;
    return from * std::pow(to / from, u);
}

void RenderTone(const SynthTone& tone, int rate, std::uint32_t& noise, std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, tone.offset) * static_cast<float>(rate));
    const auto count = static_cast<std::size_t>(std::max(0.0f, tone.duration) * static_cast<float>(rate));
    const bool filtered = tone.cutoffStartHz > 0.0f;
    float phase = 0.0f, lowpass = 0.0f;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        float value = Oscillator(tone.wave, phase, noise);
        phase += Sweep(tone.startHz, tone.endHz, u) / static_cast<float>(rate);
        phase -= std::floor(phase);
        if (filtered) {
            const float cutoff = Sweep(tone.cutoffStartHz, tone.cutoffEndHz, u);
            const float a = 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate));
            lowpass += a * (value - lowpass);
            value = lowpass;
        }
        out[first + i] += value * tone.gain * Envelope(tone, t);
    }
}

SynthTone Tone(Waveform wave, float startHz, float endHz, float offset, float duration, float attack,
               float decay, float gain, float cutoffStart = 0.0f, float cutoffEnd = 0.0f) {
    return SynthTone{wave, startHz, endHz, offset, duration, attack, decay, gain, cutoffStart, cutoffEnd};
}

}  // namespace

AudioClipPtr SynthesizeClip(const SynthParams& params) {
    const int rate = params.sampleRate > 0 ? params.sampleRate : kMixSampleRate;
    float length = 0.0f;
    for (const SynthTone& tone : params.tones)
        length = std::max(length, std::max(0.0f, tone.offset) + std::max(0.0f, tone.duration));
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(length * static_cast<float>(rate))), 0.0f);
    std::uint32_t noise = params.seed != 0 ? params.seed : 1;
    for (const SynthTone& tone : params.tones) RenderTone(tone, rate, noise, samples);

    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    if (peak > params.peak && peak > 0.0f)
        for (float& s : samples) s *= params.peak / peak;
    return AudioClip::FromFloat(params.name, rate, 1, std::move(samples));
}

SynthParams UiSoundParams(UiSound sound) {
    using W = Waveform;
    SynthParams p;
    p.name = "synth/" + std::string(UiSoundName(sound));
    switch (sound) {
        case UiSound::Click:
            p.tones = {Tone(W::Sine, 1900, 1300, 0, 0.035f, 0.001f, 0.008f, 0.6f),
                       Tone(W::Noise, 0, 0, 0, 0.012f, 0.0005f, 0.003f, 0.25f, 6000, 3000)};
            break;
        case UiSound::Pop:
            p.tones = {Tone(W::Sine, 380, 950, 0, 0.09f, 0.002f, 0.03f, 0.8f),
                       Tone(W::Triangle, 760, 1900, 0, 0.05f, 0.002f, 0.015f, 0.15f)};
            break;
        case UiSound::Whoosh:
            p.tones = {Tone(W::Noise, 0, 0, 0, 0.38f, 0.16f, 0.1f, 2.0f, 300, 3200)};
            break;
        case UiSound::SuccessChime:
            // C6, E6, G6 rising, each with a quiet octave above for shimmer.
            for (int i = 0; i < 3; ++i) {
                const float hz = std::array{1046.5f, 1318.5f, 1568.0f}[static_cast<std::size_t>(i)];
                const float at = 0.09f * static_cast<float>(i);
                p.tones.push_back(Tone(W::Sine, hz, hz, at, 0.5f, 0.004f, 0.18f, 0.4f));
                p.tones.push_back(Tone(W::Sine, 2 * hz, 2 * hz, at, 0.3f, 0.004f, 0.08f, 0.08f));
            }
            break;
        case UiSound::FailBuzz:
            // Two detuned squares beat against each other; the low-pass keeps them soft.
            p.tones = {Tone(W::Square, 185, 140, 0, 0.32f, 0.006f, 0.2f, 0.35f, 1100, 700),
                       Tone(W::Square, 192, 145, 0, 0.32f, 0.006f, 0.2f, 0.35f, 1100, 700)};
            break;
        case UiSound::DiceRoll: {
            constexpr std::array<float, 7> hits{0.0f, 0.045f, 0.1f, 0.14f, 0.2f, 0.27f, 0.36f};
            for (std::size_t i = 0; i < hits.size(); ++i) {
                const float gain = 0.7f - 0.06f * static_cast<float>(i);
                p.tones.push_back(Tone(W::Noise, 0, 0, hits[i], 0.05f, 0.001f, 0.012f, gain, 3200, 1800));
                p.tones.push_back(Tone(W::Triangle, 520, 380, hits[i], 0.04f, 0.001f, 0.01f, gain * 0.4f));
            }
            break;
        }
        case UiSound::PieceDrop:
            p.tones = {Tone(W::Sine, 230, 85, 0, 0.16f, 0.002f, 0.05f, 0.9f),
                       Tone(W::Noise, 0, 0, 0, 0.035f, 0.001f, 0.01f, 0.35f, 900, 500)};
            break;
        case UiSound::CardFlip:
            p.tones = {Tone(W::Noise, 0, 0, 0, 0.06f, 0.004f, 0.018f, 0.6f, 4500, 1500),
                       Tone(W::Noise, 0, 0, 0.035f, 0.05f, 0.002f, 0.012f, 0.35f, 3000, 1200)};
            break;
    }
    p.seed = 0x9E3779B9u + static_cast<std::uint32_t>(sound);
    return p;
}

AudioClipPtr SynthesizeClip(UiSound sound) {
    return SynthesizeClip(UiSoundParams(sound));
}

std::string_view UiSoundName(UiSound sound) {
    for (const NamedSound& n : kNames)
        if (n.sound == sound) return n.name;
    return "click";
}

std::optional<UiSound> UiSoundFromName(std::string_view name) {
    for (const NamedSound& n : kNames)
        if (n.name == name) return n.sound;
    return std::nullopt;
}

}  // namespace qb
