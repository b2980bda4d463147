#include "Composition.h"

#include "platform/AudioRecordingMixer.h"
#include "platform/AudioSdlMixer.h"
#include "platform/Button.h"
#include "platform/DeviceSettings.h"
#include "platform/Haptics.h"
#include "platform/Label.h"
#include "platform/AudioMixer.h"
#include "platform/Audio.h"

namespace qb {

namespace {
// Shown until the shell takes over start-up.
class StartScene : public Scene {
public:
    StartScene() : Scene("StartScene") {}
    void Start() override {
        auto* bg = Add<Panel>("Background", Color::Hex(0x2B3A55));
        bg->SetStretch();
        auto* title = Add<Label>("Title", "Quirkbox", 120, Color::White(), true);
        title->size = {900, 200};
        title->position = {0, -300};
        auto* button = Add<Button>("PlayButton", Color::Hex(0xF59E0B), 48);
        button->size = {520, 160};
        button->SetLabel("Play", 64, Color::Hex(0x1F2937));
        _status = Add<Label>("Status", "", 48, Color::White());
        _status->size = {900, 100};
        _status->position = {0, 250};
        button->AddListener([this] { _status->SetText("Tapped " + std::to_string(++_taps)); });
    }

private:
    Label* _status = nullptr;
    int _taps = 0;
};
}  // namespace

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

    app.sceneRegistry().Register("StartScene", [] { return std::make_unique<StartScene>(); }, 0);
    app.scenes().LoadScene(0);
}

Composition::~Composition() = default;

void Composition::AddDriverCommands(HeadlessDriver&) {}

}  // namespace qb
