#pragma once
// The process-wide mixer and the clip library. The app installs an SdlAudioMixer; tests and the headless
// driver install a RecordingAudioMixer, which is also what runs when nothing is installed. Main thread only.
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace qb {

class Audio {
  public:
    static AudioMixer& Mixer();
    static void Install(AudioMixer* mixer);  // not owned; null restores the built-in recording mixer

    // A clip by resource path, loaded once and kept: "synth/<name>" for the synthesised UI sounds
    // ("synth/click", see UiSoundName), anything else a WAV file under content/. Null (warned once) when
    // missing.
    static AudioClipPtr Clip(std::string_view path);
    static void ClearClipCache();
};

}  // namespace qb
