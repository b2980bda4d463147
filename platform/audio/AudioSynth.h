#pragma once
// Short interface sounds made from a few enveloped tones, so the app has sounds without shipping files.
// Deterministic: the noise has its own seeded generator and never touches the shared one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace qb {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct SynthTone {
    Waveform wave = Waveform::Sine;
    float startHz = 440.0f;  // pitch glides exponentially from startHz to endHz (ignored by noise)
    float endHz = 440.0f;
    float offset = 0.0f;  // seconds from the start of the clip
    float duration = 0.1f;
    float attack = 0.005f;  // linear rise, seconds
    float decay = 0.05f;    // exponential fall time constant after the attack, seconds; 0 holds the level
    float gain = 0.5f;
    float cutoffStartHz = 0.0f;  // one-pole low-pass sweeping from start to end; 0 leaves the tone unfiltered
    float cutoffEndHz = 0.0f;
};

struct SynthParams {
    std::string name = "synth";
    int sampleRate = kMixSampleRate;
    std::vector<SynthTone> tones;
    float peak = 0.9f;  // the mix is scaled down when it would exceed this
    std::uint32_t seed = 1;
};

// Mono clip as long as the latest-ending tone.
AudioClipPtr SynthesizeClip(const SynthParams& params);

enum class UiSound { Click, Pop, Whoosh, SuccessChime, FailBuzz, DiceRoll, PieceDrop, CardFlip };

SynthParams UiSoundParams(UiSound sound);
AudioClipPtr SynthesizeClip(UiSound sound);
// "click", "pop", "whoosh", "success", "fail", "dice", "drop", "flip"
std::string_view UiSoundName(UiSound sound);
std::optional<UiSound> UiSoundFromName(std::string_view name);

}  // namespace qb
