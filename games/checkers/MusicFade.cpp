#include "games/checkers/MusicFade.h"

#include <algorithm>
#include <cmath>

namespace qb::checkers {

std::vector<int> MusicFade::Volumes(int startVolume, int musicFadeSteps) {
    const int steps = std::max(1, musicFadeSteps);
    std::vector<int> volumes;
    volumes.reserve(static_cast<std::size_t>(steps));
    int volume = std::max(0, startVolume);
    // The percentage is counted in whole steps: repeated subtraction of 1/steps drifts and could end a hair
    // above or below zero.
    for (int step = 1; step <= steps; ++step) {
        const double percentage = static_cast<double>(steps - step) / steps;
        volume = std::max(0, static_cast<int>(std::floor(percentage * volume)));
        volumes.push_back(volume);
    }
    return volumes;
}

float MusicFade::StepWaitSeconds(float musicFadeDurationInSeconds, int musicFadeSteps) {
    return std::max(0.0f, musicFadeDurationInSeconds) / static_cast<float>(std::max(1, musicFadeSteps));
}

}  // namespace qb::checkers
