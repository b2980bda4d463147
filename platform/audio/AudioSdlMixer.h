#pragma once
// The mixer on SDL's audio device. The main thread changes the voice list under a mutex; the device
// callback mixes under the same mutex. With no device (CI, no sound card) it logs one warning and keeps
// mixing silently, moving voices on with the unscaled clock so IsPlaying still ends.
#include <cstdint>
#include <mutex>

#include "platform/audio/AudioMixCore.h"
#include "platform/audio/AudioMixer.h"

namespace qb {

class SdlAudioMixer : public AudioMixer {
  public:
    SdlAudioMixer();
    ~SdlAudioMixer() override;

    bool HasDevice() const { return _device != 0; }

  protected:
    void DoPlayOneShot(const AudioClipPtr& clip, float volume) override;
    void DoSetMasterVolume(float volume) override;
    float DoMasterVolume() const override;
    void PlaySource(AudioSourceId id, const AudioClipPtr& clip, float volume, bool loop) override;
    void StopSource(AudioSourceId id) override;
    void SetSourceVolume(AudioSourceId id, float volume) override;
    bool IsSourcePlaying(AudioSourceId id) const override;

  private:
    static void Callback(void* self, std::uint8_t* stream, int length);
    void CatchUpSilent() const;  // caller holds _mutex

    mutable std::mutex _mutex;
    mutable AudioMixCore _core;
    mutable float _silentClock = 0.0f;
    std::uint32_t _device = 0;
    bool _subsystem = false;
};

}  // namespace qb
