#include "platform/device/Application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/PointerKind.h"
#include "platform/device/WindowSize.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Tween.h"

namespace qb {
namespace {
// Texts, pictures and still layers a frame may make before its drawing waits for the next frame.
constexpr std::size_t kDeferAfterMade = 4;
// A scene's texts made in each frame that prepares its first drawing, and the frames added for the rest.
constexpr std::size_t kPrepareMakes = 16;
constexpr int kMaxExtraWarmups = 3;

Application*& CurrentApp() {
    static Application* app = nullptr;
    return app;
}
}  // namespace

CanvasFit FitCanvas(int pw, int ph) {
    pw = std::max(pw, 1);
    ph = std::max(ph, 1);
    const float window = float(pw) / float(ph);
    // Screens lay out for every shape from a tall phone to a wide landscape window; beyond that range a
    // desktop window is letterboxed instead of stretching the canvas into a strip.
    const float aspect = std::clamp(window, kNarrowestAspect, kWidestAspect);
    const float ref = kReferenceWidth / kReferenceHeight;
    CanvasFit fit;
    if (aspect >= ref)
        fit.canvas = {kReferenceHeight * aspect, kReferenceHeight};
    else
        fit.canvas = {kReferenceWidth, kReferenceWidth / aspect};
    fit.scale = std::min(float(pw) / fit.canvas.x, float(ph) / fit.canvas.y);
    fit.offset = {(float(pw) - fit.canvas.x * fit.scale) / 2, (float(ph) - fit.canvas.y * fit.scale) / 2};
    return fit;
}

struct Application::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    SDL_Texture* scaled = nullptr;   // the reduced-resolution frame, when the render scale is below 1
    int scaledW = 0, scaledH = 0;
    ~Sdl() {
        if (scaled) SDL_DestroyTexture(scaled);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
};

Application::Application(const AppOptions& options) : _options(options), _sdl(std::make_unique<Sdl>()) {
    CurrentApp() = this;
    Uint32 flags = SDL_INIT_TIMER | SDL_INIT_EVENTS;
    if (!options.headless) flags |= SDL_INIT_VIDEO;
    if (SDL_Init(flags) != 0) {
        Log::Error(std::string("[Application] SDL init failed: ") + SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    if (options.headless) {
        _sdl->surface =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        _sdl->renderer = _sdl->surface ? SDL_CreateSoftwareRenderer(_sdl->surface) : nullptr;
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        _sdl->window =
            SDL_CreateWindow("Quirkbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (_sdl->window) {
            _sdl->renderer =
                SDL_CreateRenderer(_sdl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!_sdl->renderer) _sdl->renderer = SDL_CreateRenderer(_sdl->window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!_sdl->renderer) {
        Log::Error(std::string("[Application] no renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(_sdl->renderer, SDL_BLENDMODE_BLEND);
    _renderer = std::make_unique<Renderer>(_sdl->renderer);
    if (_sdl->surface) _renderer->SetTargetSurface(_sdl->surface);

    _root = std::make_unique<Node>("Canvas");
    _root->pivot = {0, 0};
    _sceneLayer = _root->Add<Node>("Scene");
    _sceneLayer->SetStretch();
    _persistentLayer = _root->Add<Node>("Persistent");
    _persistentLayer->SetStretch();
    _events = std::make_unique<EventSystem>(*_root);
    _scenes = std::make_unique<SceneManager>(*_sceneLayer, _registry);

    int pw = options.width, ph = options.height;
    if (_sdl->window) SDL_GetRendererOutputSize(_sdl->renderer, &pw, &ph);
    Resize(pw, ph);
    _ok = true;
}

Application::~Application() {
    _scenes.reset();
    _root.reset();
    _events.reset();
    _renderer.reset();
    _sdl.reset();
    IMG_Quit();
    SDL_Quit();
    if (CurrentApp() == this) CurrentApp() = nullptr;
}

Application* Application::Current() {
    return CurrentApp();
}

void Application::Resize(int pw, int ph) {
    _fit = FitCanvas(pw, ph);
    _pixelSize = {float(pw), float(ph)};
    _root->size = _fit.canvas;
    DeviceSettings::Current().SetScreenSize(pw, ph);
    if (_renderer) {
        _renderer->SetView(_fit.scale, _fit.offset);
        _renderer->Invalidate();
    }
}

Vec2 Application::WindowToCanvas(float px, float py) const {
    return {(px - _fit.offset.x) / _fit.scale, (py - _fit.offset.y) / _fit.scale};
}

void Application::Frame(float dt, bool draw) {
    Time::Advance(dt);
    for (auto& hook : _hooks) hook();
    RoutineRunner::Main().Tick();
    Tweens::Tick();
    _scenes->Tick();
    const bool sceneMade = _scenes->madeOnFrame() == Time::frameCount();
    _root->UpdateTree();
    _root->CollectGarbage();
    _root->LayoutTree();
    // A scene's first frame would make every text, picture and still layer and draw it all at once: that
    // work is spread over the two frames before it instead, which show the last picture a little longer.
    if (sceneMade) {
        _sceneWarmup = 2;
        _extraWarmups = 0;
        if (draw) ++_drawCalls;
    } else if (_sceneWarmup == 2) {
        _sceneWarmup = 1;
        if (draw) {
            // More texts than a frame should make: the rest in the next frame, a few frames at most.
            _renderer->LimitMaking(kPrepareMakes);
            DrawOrPrepare(true);
            _renderer->LimitMaking(0);
            if (_renderer->makingLeftOver() && _extraWarmups++ < kMaxExtraWarmups) _sceneWarmup = 2;
        }
    } else {
        _sceneWarmup = 0;
        if (draw) DrawOrPrepare(false, true);
    }
    if (Time::frameCount() % 300 == 0) _renderer->TrimCaches();
    _renderer->AdoptPreparedPicture();
}

void Application::Draw() {
    DrawOrPrepare(false);
}

void Application::DrawOrPrepare(bool prepareOnly, bool mayDefer) {
    ++_drawCalls;
    _root->LayoutTree();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(_sdl->renderer, &outW, &outH);
    const float scale = DeviceSettings::Current().RenderScale();
    const int w = std::max(1, int(outW * scale + 0.5f)), h = std::max(1, int(outH * scale + 0.5f));
    const bool reduced = w < outW || h < outH;
    if (reduced && (!_sdl->scaled || _sdl->scaledW != w || _sdl->scaledH != h)) {
        if (_sdl->scaled) SDL_DestroyTexture(_sdl->scaled);
        _sdl->scaled =
            SDL_CreateTexture(_sdl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        _sdl->scaledW = w;
        _sdl->scaledH = h;
        if (_sdl->scaled) SDL_SetTextureScaleMode(_sdl->scaled, SDL_ScaleModeLinear);
    }
    const bool toTarget = reduced && _sdl->scaled && SDL_SetRenderTarget(_sdl->renderer, _sdl->scaled) == 0;
    // The renderer's own blending writes to the window's pixels, so it must stay off while SDL draws
    // elsewhere.
    if (_sdl->surface) _renderer->SetTargetSurface(toTarget ? nullptr : _sdl->surface);
    // The view stays at the reduced scale between frames: switching it back would drop the text cache.
    const float ratio = toTarget ? float(w) / float(std::max(1, outW)) : 1.0f;
    _renderer->SetView(_fit.scale * ratio, _fit.offset * ratio);
    _renderer->BeginFrame(clearColor);
    _root->DrawTree(*_renderer, 1.0f);
    // A frame that had to make many texts and pictures (a dialog opening) is drawn in the next one
    // instead, which finds them made: the last picture stays a frame longer. Never two frames in a row.
    const bool defer = mayDefer && !_deferred && _renderer->madeThisFrame() >= kDeferAfterMade;
    _deferred = defer;
    if (prepareOnly || defer) {
        _renderer->DiscardFrame();
        if (toTarget) SDL_SetRenderTarget(_sdl->renderer, nullptr);
        return;
    }
    const bool drawn = _renderer->EndFrame();
    if (toTarget) {
        SDL_SetRenderTarget(_sdl->renderer, nullptr);
        if (drawn) SDL_RenderCopy(_sdl->renderer, _sdl->scaled, nullptr, nullptr);
    }
    _drawnWidth = toTarget ? w : outW;
    _drawnHeight = toTarget ? h : outH;
    // Nothing visible changed: the target keeps the last picture and nothing is presented.
    if (drawn && _sdl->window) SDL_RenderPresent(_sdl->renderer);
}

bool Application::SaveScreenshot(const std::string& file) {
    Draw();
    SDL_Surface* target = _sdl->surface;
    SDL_Surface* copy = nullptr;
    if (!target) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_sdl->renderer, &w, &h);
        copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_RenderReadPixels(_sdl->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch);
        target = copy;
    }
    bool ok = IMG_SavePNG(target, file.c_str()) == 0;
    if (copy) SDL_FreeSurface(copy);
    if (!ok) Log::Warning("[Application] cannot write screenshot " + file + ": " + IMG_GetError());
    return ok;
}

void Application::RequestQuit() {
    if (_quit) return;
    _quit = true;
    DeviceSettings::Current().RaiseQuit();
}

namespace {
Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return Key::Unknown;
    }
}
// A desktop window pauses when it loses the focus or is minimised. A page pauses only while its tab is
// hidden: a click on the address bar or the browser's own menus takes the focus without hiding the game.
bool PausesApp(Uint8 event) {
#ifdef __EMSCRIPTEN__
    return event == SDL_WINDOWEVENT_HIDDEN;
#else
    return event == SDL_WINDOWEVENT_FOCUS_LOST || event == SDL_WINDOWEVENT_MINIMIZED;
#endif
}
bool ResumesApp(Uint8 event) {
#ifdef __EMSCRIPTEN__
    return event == SDL_WINDOWEVENT_SHOWN;
#else
    return event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_RESTORED;
#endif
}
int MapButton(Uint8 b) {
    return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0;
}
}  // namespace

void Application::PumpEvents() {
    SDL_Event ev;
    int winW = 1, winH = 1, outW = 1, outH = 1;
    if (_sdl->window) {
        SDL_GetWindowSize(_sdl->window, &winW, &winH);
        SDL_GetRendererOutputSize(_sdl->renderer, &outW, &outH);
    }
    float hx = float(outW) / float(std::max(1, winW)), hy = float(outH) / float(std::max(1, winH));
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                DeviceSettings::Current().RaisePause();
                _wentAway = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                DeviceSettings::Current().RaiseResume();
                break;
            case SDL_WINDOWEVENT:
                if (PausesApp(ev.window.event)) {
                    DeviceSettings::Current().RaisePause();
                    _wentAway = true;
                } else if (ResumesApp(ev.window.event))
                    DeviceSettings::Current().RaiseResume();
                else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED)
                    _renderer->Invalidate();
                else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SDL_GetRendererOutputSize(_sdl->renderer, &outW, &outH);
                    Resize(outW, outH);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.which != SDL_TOUCH_MOUSEID) {
                    NotePointerKind(PointerKind::Mouse);
                    _events->PointerDown(0, WindowToCanvas(ev.button.x * hx, ev.button.y * hy),
                                         MapButton(ev.button.button));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which != SDL_TOUCH_MOUSEID)
                    _events->PointerUp(0, WindowToCanvas(ev.button.x * hx, ev.button.y * hy));
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID)
                    _events->PointerMove(0, WindowToCanvas(ev.motion.x * hx, ev.motion.y * hy));
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                _events->Wheel(WindowToCanvas(mx * hx, my * hy), ev.wheel.preciseY);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id = 1 + int(ev.tfinger.fingerId % 1000);
                NotePointerKind(PointerKind::Touch);
                Vec2 p = WindowToCanvas(ev.tfinger.x * outW, ev.tfinger.y * outH);
                if (ev.type == SDL_FINGERDOWN)
                    _events->PointerDown(id, p);
                else if (ev.type == SDL_FINGERMOTION)
                    _events->PointerMove(id, p);
                else
                    _events->PointerUp(id, p);
                break;
            }
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat && _sdl->window) {
                    const bool full = SDL_GetWindowFlags(_sdl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(_sdl->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                } else if (!ev.key.repeat) {
                    _events->KeyDown(MapKey(ev.key.keysym.sym));
                }
                break;
            default:
                break;
        }
    }
}

bool Application::StepWindow() {
    if (_frameStart == 0) _frameStart = SDL_GetPerformanceCounter();
    PumpEvents();
    if (_quit) return false;
    const Uint64 now = SDL_GetPerformanceCounter();
    // A browser runs no steps at all while its tab is hidden, so the hiding and the showing can arrive in
    // one pump: the time between never reaches the clock either.
    if (_wentAway) _frameStart = now;
    _wentAway = false;
    const float dt = float(double(now - _frameStart) / double(SDL_GetPerformanceFrequency()));
    _frameStart = now;
    // Suspended like a phone app: no frames, and the time away never reaches the clock.
    if (!DeviceSettings::Current().IsPaused()) Frame(dt, true);
    return true;
}

int Application::RunWindow() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    while (StepWindow()) {
        if (DeviceSettings::Current().IsPaused()) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        int fps = DeviceSettings::Current().TargetFrameRate();
        double budget = 1.0 / std::max(1, fps);
        double spent = double(SDL_GetPerformanceCounter() - _frameStart) / double(freq);
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
    // The size to open with next time; a full-screen window keeps the size it had before.
    if (_sdl->window && !(SDL_GetWindowFlags(_sdl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(_sdl->window, &w, &h);
        WindowSize::Store(w, h);
    }
    return 0;
}

}  // namespace qb
