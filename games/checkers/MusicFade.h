#pragma once
// The menu and game music fade: the volume drops in equal percentage steps, each applied to the volume
// left by the previous one, one step per wait.
#include <vector>

namespace qb::checkers {

class MusicFade {
  public:
    // The volumes to apply, one per step; the last is 0. Fewer than one step counts as one step to silence.
    static std::vector<int> Volumes(int startVolume, int musicFadeSteps);
    // The wait after each step.
    static float StepWaitSeconds(float musicFadeDurationInSeconds, int musicFadeSteps);
    // A source plays at its scene volume scaled by the volume percentage.
    static float SourceVolume(float sceneVolume, int volumePercent) {
        return sceneVolume * static_cast<float>(volumePercent) / 100.0f;
    }
};

}  // namespace qb::checkers
