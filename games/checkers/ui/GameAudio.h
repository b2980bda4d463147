#pragma once
// The game screen's sounds: its music, the piece landing, the selection click and the crowning, at the
// "Volume" read when the screen opens.
#include "games/checkers/ui/SoundSet.h"

namespace qb::checkers {

class GameAudio {
  public:
    explicit GameAudio(int volumePercent);

    void PlayMusic() { _sounds.Play("Music"); }
    void PlayPawnSound() { _sounds.Play("PawnSound"); }
    void PlayButtonClickSound() { _sounds.Play("ButtonClick"); }
    void PlayPromotionSound() { _sounds.Play("PromotionSound"); }
    void FadeGameMusic() { _sounds.SmoothMusicFade(); }
    const SoundSet& Sounds() const { return _sounds; }

  private:
    SoundSet _sounds;
};

}  // namespace qb::checkers
