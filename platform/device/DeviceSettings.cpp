#include "platform/device/DeviceSettings.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace qb {

struct LifecycleListeners {
    struct Entry {
        std::uint64_t id;
        std::function<void()> handler;
    };
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
};

namespace {

DeviceSettings*& Installed() {
    static DeviceSettings* settings = nullptr;
    return settings;
}

DeviceSettings& Fallback() {
    static DeviceSettings settings;
    return settings;
}

}  // namespace

LifecycleToken::LifecycleToken(LifecycleToken&& other) noexcept
    : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {
    other._list.reset();
}

LifecycleToken& LifecycleToken::operator=(LifecycleToken&& other) noexcept {
    if (this != &other) {
        Reset();
        _list = std::move(other._list);
        _id = std::exchange(other._id, 0);
        other._list.reset();
    }
    return *this;
}

void LifecycleToken::Reset() {
    if (auto list = _list.lock())
        std::erase_if(list->entries, [this](const LifecycleListeners::Entry& e) { return e.id == _id; });
    _list.reset();
    _id = 0;
}

bool LifecycleToken::Active() const {
    auto list = _list.lock();
    return list && std::any_of(list->entries.begin(), list->entries.end(),
                               [this](const LifecycleListeners::Entry& e) { return e.id == _id; });
}

DeviceSettings::DeviceSettings()
    : _pause(std::make_shared<LifecycleListeners>()),
      _resume(std::make_shared<LifecycleListeners>()),
      _quitList(std::make_shared<LifecycleListeners>()) {}

DeviceSettings::~DeviceSettings() = default;

DeviceSettings& DeviceSettings::Current() {
    DeviceSettings* s = Installed();
    return s ? *s : Fallback();
}

void DeviceSettings::Install(DeviceSettings* settings) {
    Installed() = settings;
}

void DeviceSettings::SetTargetFrameRate(int fps) {
    _frameRate = fps > 0 ? fps : kDefaultFrameRate;
}

void DeviceSettings::SetTextScale(float scale) {
    _textScale = scale == scale ? std::clamp(scale, 0.5f, 2.0f) : 1.0f;
}

void DeviceSettings::SetRenderScale(float scale) {
    _renderScale = scale == scale ? std::clamp(scale, kMinRenderScale, 1.0f) : 1.0f;
}

void DeviceSettings::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    _screenWidth = width;
    _screenHeight = height;
}

void DeviceSettings::SetResolution(int width, int height, bool fullscreen) {
    if (width <= 0 || height <= 0) return;
    _lastResolution = ResolutionRequest{width, height, fullscreen};
    ++_resolutionRequests;
    if (_resolutionHandler) _resolutionHandler(*_lastResolution);
}

void DeviceSettings::SetScreenSleepAllowed(bool allowed) {
    _screenSleepAllowed = allowed;
    ApplyScreenSleep(allowed);
}

LifecycleToken DeviceSettings::Subscribe(const std::shared_ptr<LifecycleListeners>& list,
                                         std::function<void()> handler) {
    if (!handler) return {};
    const std::uint64_t id = list->nextId++;
    list->entries.push_back({id, std::move(handler)});
    return LifecycleToken(list, id);
}

LifecycleToken DeviceSettings::OnPause(std::function<void()> handler) {
    return Subscribe(_pause, std::move(handler));
}
LifecycleToken DeviceSettings::OnResume(std::function<void()> handler) {
    return Subscribe(_resume, std::move(handler));
}
LifecycleToken DeviceSettings::OnQuit(std::function<void()> handler) {
    return Subscribe(_quitList, std::move(handler));
}

void DeviceSettings::Raise(std::shared_ptr<LifecycleListeners> list) {
    // Handlers may subscribe or unsubscribe while we deliver: walk a snapshot of ids and look each up again.
    std::vector<std::uint64_t> ids;
    for (const auto& e : list->entries) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(list->entries.begin(), list->entries.end(),
                               [id](const LifecycleListeners::Entry& e) { return e.id == id; });
        if (it == list->entries.end()) continue;
        std::function<void()> handler = it->handler;  // a copy survives the handler unsubscribing itself
        handler();
    }
}

void DeviceSettings::RaisePause() {
    if (_paused || _quit) return;
    _paused = true;
    Raise(_pause);
}

void DeviceSettings::RaiseResume() {
    if (!_paused || _quit) return;
    _paused = false;
    Raise(_resume);
}

void DeviceSettings::RaiseQuit() {
    if (_quit) return;
    _quit = true;
    Raise(_quitList);
}

void SdlDeviceSettings::ApplyScreenSleep(bool allowed) {
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace qb
