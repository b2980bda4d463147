#include "games/solitaire/AudioController.h"

#include <string>

#include "platform/core/Log.h"

namespace qb::solitaire {

void AudioController::Play(AudioType type) {
    if (type == AudioType::MoveToAce) {
        PlayMoveToAceLogic();
        return;
    }
    _cues.push_back({type, 0});
}

void AudioController::Play(int type) {
    if (type < 0 || type > static_cast<int>(AudioType::WindowOpen)) {
        Log::Warning("Index " + std::to_string(type) + " is not defined in enum AudioType");
        return;
    }
    Play(static_cast<AudioType>(type));
}

void AudioController::PlayMoveToAceLogic() {
    // A quick series of foundation moves climbs the list; a pause starts it again.
    if (_clock - _lastAceTime < _moveToAceResetTime)
        _aceIndex = _aceIndex + 1 < kAceSteps ? _aceIndex + 1 : _aceIndex;
    else
        _aceIndex = 0;
    _lastAceTime = _clock;
    _cues.push_back({AudioType::MoveToAce, _aceIndex});
}

std::vector<SoundCue> AudioController::TakeCues() {
    std::vector<SoundCue> cues;
    cues.swap(_cues);
    if (_muted) cues.clear();
    return cues;
}

}  // namespace qb::solitaire
