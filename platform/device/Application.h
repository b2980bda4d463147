#pragma once
// The frame loop and its backends: a resizable SDL window, or an offscreen software surface driven by a
// virtual clock (headless). Owns the canvas root (scene layer below, persistent layer above), the event
// system, the scenes and the renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"

namespace qb {

inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;
// The range of window shapes the canvas follows (width / height); outside it the canvas is letterboxed.
inline constexpr float kNarrowestAspect = 9.0f / 22.0f;
inline constexpr float kWidestAspect = 22.0f / 9.0f;

// The canvas keeps the reference size on its shorter side: tall phones get a taller canvas, tablets a wider
// one.
struct CanvasFit {
    Vec2 canvas;
    float scale;  // pixels per reference unit
    Vec2 offset;  // pixels
};
CanvasFit FitCanvas(int pixelWidth, int pixelHeight);

struct AppOptions {
    bool headless = false;
    int width = 540, height = 960;  // window or offscreen pixels
};

class Application {
  public:
    explicit Application(const AppOptions& options);
    ~Application();
    static Application* Current();

    bool Ok() const { return _ok; }
    bool headless() const { return _options.headless; }
    Node& root() { return *_root; }
    Node& sceneLayer() { return *_sceneLayer; }
    Node& persistentLayer() { return *_persistentLayer; }
    EventSystem& events() { return *_events; }
    SceneRegistry& sceneRegistry() { return _registry; }
    SceneManager& scenes() { return *_scenes; }
    Renderer& renderer() { return *_renderer; }
    Vec2 canvasSize() const { return _fit.canvas; }
    const CanvasFit& fit() const { return _fit; }
    Color clearColor = Color::Hex(0x1E2633);

    // Runs every frame, before routines and tweens (main-thread queues and the like).
    void AddFrameHook(std::function<void()> hook) { _hooks.push_back(std::move(hook)); }

    // One frame: advance the clock, run hooks, routines, tweens, scene loads, updates, layout, and draw. A
    // scene's first drawing is spread out: the frame that makes it shows the last picture still, the next
    // makes its texts, pictures and still layers without drawing, and the one after draws it.
    void Frame(float dt, bool draw);
    // Draws at the device's render scale: below 1 into a smaller target that is stretched to the output.
    void Draw();
    // Pixels the last frame was drawn at (the output size times the render scale).
    int drawnWidth() const { return _drawnWidth; }
    int drawnHeight() const { return _drawnHeight; }
    // How many times the tree has been drawn (every frame of a window; headless, see the driver).
    long long drawCalls() const { return _drawCalls; }
    bool SaveScreenshot(const std::string& file);

    // Window mode: the real loop until quit. Returns the exit status.
    int RunWindow();
    // One pass of that loop without its pacing: events, then a frame unless the app is paused. False once
    // quit was asked. The browser calls it once per animation frame.
    bool StepWindow();
    void RequestQuit();
    bool quitRequested() const { return _quit; }
    void Resize(int pixelWidth, int pixelHeight);

    Vec2 WindowToCanvas(float px, float py) const;
    Vec2 pixelSize() const { return _pixelSize; }
    // The next Draw rasterises even if nothing visible changed.
    void ForceRedraw() { _renderer->Invalidate(); }

  private:
    void PumpEvents();
    void DrawOrPrepare(bool prepareOnly, bool mayDefer = false);
    AppOptions _options;
    bool _ok = false;
    bool _quit = false;
    struct Sdl;
    std::unique_ptr<Sdl> _sdl;
    std::unique_ptr<Node> _root;
    Node* _sceneLayer = nullptr;
    Node* _persistentLayer = nullptr;
    std::unique_ptr<EventSystem> _events;
    SceneRegistry _registry;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Renderer> _renderer;
    CanvasFit _fit{};
    std::vector<std::function<void()>> _hooks;
    int _drawnWidth = 0, _drawnHeight = 0;
    long long _drawCalls = 0;
    int _sceneWarmup = 0;  // 2: a scene was just made, 1: its drawing is prepared next, 0: frames draw
    bool _deferred = false;
    int _extraWarmups = 0;  // frames added to a scene's preparation  // the last frame made its drawing's
                            // texts and pictures and drew nothing
    Vec2 _pixelSize;
    std::uint64_t _frameStart = 0;  // performance counter at the start of the last frame
    bool _wentAway = false;         // paused during the last pump of events
};

}  // namespace qb
