#pragma once
// Device-level settings and the application's lifecycle: target frame rate, a screen resolution request,
// the screen-sleep switch, the safe area and pause/resume/quit events. The base class records everything
// (tests, headless); SdlDeviceSettings also drives SDL's screen saver. The frame loop raises the lifecycle
// events from SDL's focus, background and quit events; the headless driver from its script. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace qb {

struct SafeAreaInsets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;  // reference-canvas units
};

struct ResolutionRequest {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

struct LifecycleListeners;

// Keeps one lifecycle handler subscribed; destroying or resetting it unsubscribes.
class LifecycleToken {
  public:
    LifecycleToken() = default;
    ~LifecycleToken() { Reset(); }
    LifecycleToken(LifecycleToken&& other) noexcept;
    LifecycleToken& operator=(LifecycleToken&& other) noexcept;
    LifecycleToken(const LifecycleToken&) = delete;
    LifecycleToken& operator=(const LifecycleToken&) = delete;

    void Reset();
    bool Active() const;

  private:
    friend class DeviceSettings;
    LifecycleToken(std::weak_ptr<LifecycleListeners> list, std::uint64_t id)
        : _list(std::move(list)), _id(id) {}

    std::weak_ptr<LifecycleListeners> _list;
    std::uint64_t _id = 0;
};

class DeviceSettings {
  public:
    static constexpr int kDefaultFrameRate = 60;

    DeviceSettings();
    virtual ~DeviceSettings();
    DeviceSettings(const DeviceSettings&) = delete;
    DeviceSettings& operator=(const DeviceSettings&) = delete;

    static DeviceSettings& Current();
    static void Install(DeviceSettings* settings);  // not owned; null restores the built-in recording one

    int TargetFrameRate() const { return _frameRate; }
    void SetTargetFrameRate(int fps);  // 0 or less restores the default, so the frame loop never stalls

    // The share of the window's pixels the frame is drawn at before it is stretched to the window.
    float RenderScale() const { return _renderScale; }
    void SetRenderScale(float scale);  // kept within [kMinRenderScale, 1]; not a number means 1
    static constexpr float kMinRenderScale = 0.25f;

    // The factor every text is drawn and measured at (the player's text size); kept within [0.5, 2].
    float TextScale() const { return _textScale; }
    void SetTextScale(float scale);

    // Whether the desktop asks for a dark look; nullopt when the window backend cannot tell (SDL 2 has no
    // query for it), which the settings take as light.
    std::optional<bool> SystemPrefersDark() const { return _systemPrefersDark; }
    void SetSystemPrefersDark(std::optional<bool> dark) { _systemPrefersDark = dark; }

    // The screen's size in pixels, as the window backend reports it (default 1080 x 1920).
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    void SetScreenSize(int width, int height);

    // Every request is kept; the window backend's handler, when the app installed one, applies it.
    using ResolutionHandler = std::function<void(const ResolutionRequest&)>;
    void SetResolutionHandler(ResolutionHandler handler) { _resolutionHandler = std::move(handler); }
    void SetResolution(int width, int height, bool fullscreen);
    const std::optional<ResolutionRequest>& LastResolutionRequest() const { return _lastResolution; }
    int ResolutionRequestCount() const { return _resolutionRequests; }

    void SetScreenSleepAllowed(bool allowed);  // false keeps the screen awake
    bool ScreenSleepAllowed() const { return _screenSleepAllowed; }

    const SafeAreaInsets& SafeArea() const { return _safeArea; }
    void SetSafeArea(const SafeAreaInsets& insets) { _safeArea = insets; }

    // Handlers run in subscription order; one unsubscribed while an event is delivered is not called.
    [[nodiscard]] LifecycleToken OnPause(std::function<void()> handler);
    [[nodiscard]] LifecycleToken OnResume(std::function<void()> handler);
    [[nodiscard]] LifecycleToken OnQuit(std::function<void()> handler);
    // Pause while paused, resume while running and a second quit are ignored: SDL reports going to the
    // background through several events, and a handler that saves on pause must run once per pause.
    void RaisePause();
    void RaiseResume();
    void RaiseQuit();
    bool IsPaused() const { return _paused; }
    bool HasQuit() const { return _quit; }

  protected:
    virtual void ApplyScreenSleep(bool /*allowed*/) {}

  private:
    LifecycleToken Subscribe(const std::shared_ptr<LifecycleListeners>& list, std::function<void()> handler);
    static void Raise(std::shared_ptr<LifecycleListeners> list);  // by value: outlives a handler deleting us

    int _frameRate = kDefaultFrameRate;
    float _renderScale = 1.0f;
    float _textScale = 1.0f;
    std::optional<bool> _systemPrefersDark;
    int _screenWidth = 1080;
    int _screenHeight = 1920;
    ResolutionHandler _resolutionHandler;
    std::optional<ResolutionRequest> _lastResolution;
    int _resolutionRequests = 0;
    bool _screenSleepAllowed = true;
    SafeAreaInsets _safeArea;
    bool _paused = false;
    bool _quit = false;
    std::shared_ptr<LifecycleListeners> _pause, _resume, _quitList;
};

// Screen sleep through SDL_DisableScreenSaver / SDL_EnableScreenSaver (needs SDL's video subsystem).
class SdlDeviceSettings : public DeviceSettings {
  protected:
    void ApplyScreenSleep(bool allowed) override;
};

}  // namespace qb
