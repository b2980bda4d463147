#pragma once
// 2D drawing in reference-canvas units on SDL2's renderer (GPU in a window, software offscreen when
// headless). Every shape is emitted as triangles through the current transform, so rotated and scaled
// nodes draw correctly; filled circles and rounded corners use an anti-aliased disc texture.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/ui/Image.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace qb {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 48;  // reference units (cap-to-descender height of the font)
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = false;
    bool shrinkToFit = true;  // shrink instead of overflowing the box
};

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

class Picture;  // a texture with its size; owned by the renderer's cache

class Renderer {
  public:
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return _sdl; }

    // Canvas to pixels: scale and offset (letterboxing).
    void SetView(float scale, Vec2 offset);
    float viewScale() const { return _viewScale; }

    // Calls in between are kept and drawn at EndFrame, unless they are exactly the last frame's (the target
    // still shows them): EndFrame says whether it drew. Invalidate makes the next frame draw in any case.
    void BeginFrame(Color clear);
    bool EndFrame();
    // Ends the frame without drawing anything: what its calls made on the way (text, pictures, still layers)
    // is kept for the frames that draw them.
    void DiscardFrame();
    // Texts, pictures and still layers this frame's calls have made so far (work done once).
    std::size_t madeThisFrame() const;
    // For frames prepared and not shown: once this many are made, texts not made yet are left out of the
    // frame (0: no limit); whether the last frame left any out.
    void LimitMaking(std::size_t count);
    bool makingLeftOver() const;
    void Invalidate();
    // Offscreen, a frame that differs from the last only from some call on starts from a copy of the picture
    // kept at that call. How many calls the last drawn frame took from it.
    std::size_t callsTakenFromKeptPicture() const;
    // Offscreen, a frame whose changes all fall in a small part of the target draws only that part again.
    // How many pixels the last drawn frame drew (the whole target when it was drawn whole).
    std::int64_t pixelsRedrawn() const;
    // The software target's pixels, when drawing offscreen: tinted copies are then blended by us.
    void SetTargetSurface(SDL_Surface* surface);

    void PushTransform(const Affine& local);
    void PopTransform();
    void PushOpacity(float absolute);
    void PopOpacity();
    float opacity() const { return _opacity.back(); }
    void PushClip(const Rect& local);
    void PopClip();
    // The rectangle (through the current transform) falls wholly outside the clip and the target.
    bool IsOutsideClip(const Rect& local) const;

    void FillRect(const Rect& r, Color c);
    void FillRectGradient(const Rect& r, Color top, Color bottom);
    void FillRoundedRect(const Rect& r, float radius, Color c);
    void StrokeRoundedRect(const Rect& r, float radius, float width, Color c);
    void DrawShadow(const Rect& r, float radius, float blur, Color c);
    void FillCircle(Vec2 center, float radius, Color c);
    void FillEllipse(Vec2 center, Vec2 radii, Color c);
    void StrokeCircle(Vec2 center, float radius, float width, Color c);
    void FillPolygon(std::span<const Vec2> points, Color c);  // convex
    void DrawLine(Vec2 a, Vec2 b, float width, Color c, bool roundCaps = true);
    void DrawTriangles(std::span<const Vertex> vertices, const Picture* texture = nullptr);
    // Opaque, untextured triangles that seldom change (a board under moving pieces): rasterised once into a
    // picture kept under `key` and copied from then on, until the triangles, in pixels, differ. The same
    // pixels as DrawTriangles; it falls back to it under a group opacity or with the shortcuts off.
    void DrawStaticTriangles(const void* key, std::span<const Vertex> vertices);

    // Pictures by resource path: PNG under content/ or a registered procedural provider.
    const Picture* GetPicture(const std::string& path);
    void DrawPicture(const Picture* picture, const Rect& r, Color tint = Color::White());
    void DrawPicture(const std::string& path, const Rect& r, Color tint = Color::White());
    static Vec2 PictureSize(const Picture* picture);
    // Procedural pictures about to be needed are drawn on a worker meanwhile, and made into textures one a
    // frame (AdoptPreparedPicture) once drawn.
    void PreparePictures(const std::vector<std::string>& paths);
    void AdoptPreparedPicture();

    // Texts are drawn and measured at the style's size times the device's text scale (the player's text
    // size), then shrunk to fit the box when the style asks.
    void DrawText(std::string_view text, const TextStyle& style, const Rect& box, Color c);
    Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);
    // Where DrawText puts the glyphs of `text` in `box`: from the capitals' top to the lowest line's
    // descender (the room a line keeps above its capitals left out).
    Rect TextBounds(std::string_view text, const TextStyle& style, const Rect& box);
    // The share of a line's height above the capitals (DejaVu Sans: ascent 0.93, capitals 0.73 of the size).
    static constexpr float kTextLeading = 0.2f;

    // Free text textures not used for a while.
    void TrimCaches();

    // Shortcuts that give the same pixels for less work (opaque fills without blending, one-texel
    // stretches as fills, text sizes remembered). Off only to compare against the plain path.
    void SetFastPaths(bool on);
    bool fastPaths() const { return _fast; }
    // The pixels drawn so far (ARGB), row by row.
    std::vector<std::uint32_t> ReadPixels(int& width, int& height) const;

  private:
    struct Impl;
    Vec2 MeasureAtSize(std::string_view text, const TextStyle& style, float wrapWidth);
    TextStyle FittedStyle(std::string_view text, const TextStyle& style, const Rect& box);
    Rect PlaceText(const TextStyle& style, const Rect& box, float w, float h) const;
    void Emit(std::span<const Vertex> vertices, SDL_Texture* texture);
    void Quad(const Rect& r, Color c, SDL_Texture* texture, Vec2 uv0, Vec2 uv1);
    void Fill(const void* sdlFRect, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
              bool texel = false);
    SDL_Renderer* _sdl;
    std::unique_ptr<Impl> _impl;
    std::vector<Affine> _transforms;
    std::vector<float> _opacity;
    std::vector<Rect> _clips;  // pixel rectangles
    float _viewScale = 1;
    Vec2 _viewOffset;
    bool _fast = true;
};

// Procedural pictures: a provider answers every path that starts with its prefix.
using PictureProvider = std::function<bool(const std::string& path, Image& out)>;
// Providers may be called from a worker thread: they draw from the path alone.
class PictureProviders {
  public:
    static void Register(const std::string& prefix, PictureProvider provider);
    static bool Provide(const std::string& path, Image& out);
};

}  // namespace qb
