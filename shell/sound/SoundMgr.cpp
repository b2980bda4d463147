#include "shell/sound/SoundMgr.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/routines/Routine.h"

namespace qb {

SoundMgr::SoundMgr() : SingletonMonobehaviour<SoundMgr>("SoundMgr") {}

void SoundMgr::OnPlayEffectSound(const AudioClipPtr& clip, float volume) {
    if (!clip) return;
    std::unique_ptr<AudioSource> player;
    if (!_lstAudioResource.empty()) {
        player = std::move(_lstAudioResource.front());
        _lstAudioResource.erase(_lstAudioResource.begin());
    } else {
        player = std::make_unique<AudioSource>(Audio::Mixer().CreateSource());
    }
    player->SetClip(clip);
    player->SetVolume(volume);
    player->SetLoop(false);
    player->Play();
    std::shared_ptr<AudioSource> playing(player.release());
    std::weak_ptr<int> alive = _alive;
    RoutineRunner::Main().CallAfter(clip->Duration(), [this, alive, playing]() mutable {
        playing->Stop();
        if (alive.expired()) return;
        _lstAudioResource.push_back(std::make_unique<AudioSource>(std::move(*playing)));
    });
}

}  // namespace qb
