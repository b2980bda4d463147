#include "SoundMgr.h"

#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/Routine.h"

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
    auto* raw = player.release();
    RoutineRunner::Main().CallAfter(clip->Duration(), [this, raw] {
        raw->Stop();
        _lstAudioResource.emplace_back(raw);
    });
}

}  // namespace qb
