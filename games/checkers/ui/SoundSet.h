#pragma once
// A screen's sound sources with their scene volumes, all scaled by one volume percentage, and the music
// fade that lowers that percentage step by step down to silence.
#include <map>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/routines/Routine.h"

namespace qb::checkers {

class SoundSet {
  public:
    static constexpr float kMusicFadeDurationInSeconds = 0.6f;
    static constexpr int kMusicFadeSteps = 6;

    explicit SoundSet(int volumePercent);

    void AddSource(const std::string& name, AudioClipPtr clip, float sceneVolume, bool loop = false);
    void Play(const std::string& name);
    void ChangeVolume(int newVolume);
    int Volume() const { return _volume; }
    // The volume a source plays at now.
    float SourceVolume(const std::string& name) const;
    bool IsPlaying(const std::string& name) const;
    void SmoothMusicFade(float durationSeconds = kMusicFadeDurationInSeconds, int steps = kMusicFadeSteps);
    bool IsFading() const { return _fade.Running(); }

  private:
    struct Entry {
        AudioSource source;
        float sceneVolume;
    };
    void ApplyVolumes();
    Routine Fade(float durationSeconds, int steps);

    std::map<std::string, Entry> _sources;
    int _volume;
    RoutineHandle _fade;
};

// The synthesised music loops of the menu and the game; PrepareMusicClips starts making them off the main
// thread, and the getters wait for them if they are not ready yet.
void PrepareMusicClips();
AudioClipPtr MenuMusicClip();
AudioClipPtr GameMusicClip();

}  // namespace qb::checkers
