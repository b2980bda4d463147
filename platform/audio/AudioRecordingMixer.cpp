#include "platform/audio/AudioRecordingMixer.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace qb {

std::string_view AudioEventKindName(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::OneShot:
            return "oneshot";
        case AudioEvent::Kind::Play:
            return "play";
        case AudioEvent::Kind::Stop:
            return "stop";
        case AudioEvent::Kind::SetVolume:
            return "volume";
        case AudioEvent::Kind::MasterVolume:
            return "master";
    }
    return "oneshot";
}

int RecordingAudioMixer::Count(AudioEvent::Kind kind, std::string_view clip) const {
    return static_cast<int>(std::count_if(_events.begin(), _events.end(), [&](const AudioEvent& e) {
        return e.kind == kind && (clip.empty() || e.clip == clip);
    }));
}

void RecordingAudioMixer::Record(AudioEvent::Kind kind, const AudioClipPtr& clip, float volume, bool loop,
                                 AudioSourceId id) {
    _events.push_back(
        AudioEvent{kind, clip ? clip->Name() : std::string(), volume, loop, id, Time::unscaledTime()});
}

const RecordingAudioMixer::Playing* RecordingAudioMixer::Find(AudioSourceId id) const {
    auto it = _playing.find(id);
    if (it == _playing.end()) return nullptr;
    const Playing& p = it->second;
    if (!p.loop && Time::unscaledTime() - p.start >= p.clip->Duration()) return nullptr;
    return &p;
}

void RecordingAudioMixer::DoPlayOneShot(const AudioClipPtr& clip, float volume) {
    Record(AudioEvent::Kind::OneShot, clip, volume, false, 0);
}

void RecordingAudioMixer::DoSetMasterVolume(float volume) {
    _master = volume;
    Record(AudioEvent::Kind::MasterVolume, nullptr, volume, false, 0);
}

void RecordingAudioMixer::PlaySource(AudioSourceId id, const AudioClipPtr& clip, float volume, bool loop) {
    _playing[id] = Playing{clip, Time::unscaledTime(), loop};
    Record(AudioEvent::Kind::Play, clip, volume, loop, id);
}

void RecordingAudioMixer::StopSource(AudioSourceId id) {
    const Playing* p = Find(id);
    Record(AudioEvent::Kind::Stop, p ? p->clip : nullptr, 0.0f, false, id);
    _playing.erase(id);
}

void RecordingAudioMixer::SetSourceVolume(AudioSourceId id, float volume) {
    const Playing* p = Find(id);
    Record(AudioEvent::Kind::SetVolume, p ? p->clip : nullptr, volume, false, id);
}

bool RecordingAudioMixer::IsSourcePlaying(AudioSourceId id) const {
    return Find(id) != nullptr;
}

}  // namespace qb
