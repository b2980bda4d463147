#pragma once
// The menu's sounds: its music, the button click and the slider tick, at the stored "Volume".
#include "games/checkers/ui/SoundSet.h"

namespace qb::checkers {

class MenuAudio {
  public:
    explicit MenuAudio(int volumePercent);

    void PlayMusic() { _sounds.Play("Music"); }
    void ChangeVolume(int newVolume) { _sounds.ChangeVolume(newVolume); }
    void PlayButtonClickSound() { _sounds.Play("ButtonClick"); }
    void PlaySliderValueChange() { _sounds.Play("SliderSound"); }
    void FadeMenuMusic() { _sounds.SmoothMusicFade(); }
    const SoundSet& Sounds() const { return _sounds; }

  private:
    SoundSet _sounds;
};

}  // namespace qb::checkers
