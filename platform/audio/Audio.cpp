#include "platform/audio/Audio.h"

#include <map>
#include <string>

#include "platform/audio/AudioRecordingMixer.h"
#include "platform/audio/AudioSynth.h"
#include "platform/core/Log.h"

namespace qb {
namespace {

constexpr std::string_view kSynthPrefix = "synth/";

AudioMixer*& Installed() {
    static AudioMixer* mixer = nullptr;
    return mixer;
}

RecordingAudioMixer& Fallback() {
    static RecordingAudioMixer mixer;
    return mixer;
}

std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

AudioClipPtr LoadClip(std::string_view path) {
    if (path.starts_with(kSynthPrefix)) {
        if (auto sound = UiSoundFromName(path.substr(kSynthPrefix.size()))) return SynthesizeClip(*sound);
        Log::Warning("Audio", "unknown synthesised sound \"" + std::string(path) + "\"");
        return nullptr;
    }
    return AudioClip::LoadWav(path);
}

}  // namespace

AudioMixer& Audio::Mixer() {
    AudioMixer* mixer = Installed();
    return mixer ? *mixer : Fallback();
}

void Audio::Install(AudioMixer* mixer) {
    Installed() = mixer;
}

AudioClipPtr Audio::Clip(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    AudioClipPtr clip = LoadClip(path);
    cache.emplace(std::string(path), clip);  // a miss is kept too, so it warns once
    return clip;
}

void Audio::ClearClipCache() {
    Cache().clear();
}

}  // namespace qb
