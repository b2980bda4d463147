#include "Composition.h"

#include "platform/AudioRecordingMixer.h"
#include "platform/AudioSdlMixer.h"
#include "platform/DeviceSettings.h"
#include "platform/Haptics.h"
#include "platform/AppSessions.h"
#include "shell/MainThreadQueue.h"
#include "shell/ShellBoot.h"
#include "platform/AudioMixer.h"
#include "platform/Audio.h"

namespace qb {


Backends::Backends(bool headless) {
    // Headless runs record sound and haptics instead of playing them.
    if (headless) {
        mixer = std::make_unique<RecordingAudioMixer>();
        haptics = std::make_unique<RecordingHaptics>();
        device = std::make_unique<DeviceSettings>();
    } else {
        mixer = std::make_unique<SdlAudioMixer>();
        haptics = std::make_unique<SdlHaptics>();
        device = std::make_unique<SdlDeviceSettings>();
    }
    Audio::Install(mixer.get());
    Haptics::Install(haptics.get());
    DeviceSettings::Install(device.get());
}

Backends::~Backends() {
    Audio::Install(nullptr);
    Haptics::Install(nullptr);
    DeviceSettings::Install(nullptr);
}

struct Composition::Impl {};

Composition::Composition(Application& app, const AppFlags&) : _impl(std::make_unique<Impl>()) {

    AppSessions::BeginSession();
    ShellBoot::Register(app);
    app.AddFrameHook([] { MainThreadQueue::Drain(); });
    app.scenes().LoadScene(0);
}

Composition::~Composition() = default;

void Composition::AddDriverCommands(HeadlessDriver&) {}

}  // namespace qb
