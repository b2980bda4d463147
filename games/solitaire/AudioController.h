#pragma once
// The table's sound cues. The model only records which cue to play; the screen plays them. Foundation
// moves in quick succession step through a rising list of sounds.
#include <vector>

#include "games/solitaire/SolitaireTypes.h"

namespace qb::solitaire {

struct SoundCue {
    AudioType type = AudioType::Move;
    int aceStep = 0;  // MoveToAce: the index in the rising list
};

class AudioController {
  public:
    static constexpr float _moveToAceResetTime = 1.0f;
    static constexpr int kAceSteps = 8;

    void Play(AudioType type);
    void Play(int type);  // unknown numbers log a warning and play nothing
    void SetMute(bool state) { _muted = state; }
    bool muted() const { return _muted; }
    void Update(float deltaTime) { _clock += deltaTime; }
    // The cues since the last call, in order.
    std::vector<SoundCue> TakeCues();

  private:
    void PlayMoveToAceLogic();
    std::vector<SoundCue> _cues;
    bool _muted = false;
    float _clock = 0;
    float _lastAceTime = -100;
    int _aceIndex = 0;
};

}  // namespace qb::solitaire
