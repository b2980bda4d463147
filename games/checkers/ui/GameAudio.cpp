#include "games/checkers/ui/GameAudio.h"

#include "platform/audio/Audio.h"

namespace qb::checkers {

GameAudio::GameAudio(int volumePercent) : _sounds(volumePercent) {
    _sounds.AddSource("Music", GameMusicClip(), 0.25f, true);
    _sounds.AddSource("PawnSound", Audio::Clip("synth/drop"), 0.9f);
    _sounds.AddSource("ButtonClick", Audio::Clip("synth/click"), 0.8f);
    _sounds.AddSource("PromotionSound", Audio::Clip("synth/success"), 0.8f);
}

}  // namespace qb::checkers
