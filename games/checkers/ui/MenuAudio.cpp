#include "games/checkers/ui/MenuAudio.h"

#include "platform/audio/Audio.h"

namespace qb::checkers {

MenuAudio::MenuAudio(int volumePercent) : _sounds(volumePercent) {
    _sounds.AddSource("Music", MenuMusicClip(), 0.35f, true);
    _sounds.AddSource("ButtonClick", Audio::Clip("synth/click"), 0.8f);
    _sounds.AddSource("SliderSound", Audio::Clip("synth/pop"), 0.4f);
}

}  // namespace qb::checkers
