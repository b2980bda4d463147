#pragma once
// Plays recorded calls to SDL. Offscreen, where the target's pixels are ours, tinted copies, translucent
// fills, plain triangle lists and still layers are drawn here instead, with the very arithmetic of SDL's
// blitter and software renderer, skipping clear and opaque texels; everything else goes to SDL.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawCall.h"

namespace qb {

class SoftwareTarget {
  public:
    explicit SoftwareTarget(TextureSerials& serials) : _serials(serials) {}
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // Draws one call (a Geometry's vertices are in `vertices`) and follows the clip it sets.
    void Replay(SDL_Renderer* sdl, const DrawOp& op, const std::vector<SDL_Vertex>& vertices);
    // Draws the calls from `first` on, only inside `area` of the target: calls wholly outside it are left
    // out, the others are cut to it, and the clear (which ignores clips) is a fill of the area. `touched`
    // holds each call's pixels as TouchedAreas gives them. False, with the area left part drawn, when a call
    // reaching past the area has no way of being cut exactly (CutsExactly said otherwise).
    bool ReplayWithin(SDL_Renderer* sdl, const std::vector<DrawOp>& ops,
                      const std::vector<SDL_Vertex>& vertices, std::size_t first, const SDL_Rect& area,
                      const std::vector<SDL_Rect>& touched);
    // Each call's Bounds on the target, inside the clip in force at it; empty for the clip calls and for
    // calls cut away whole.
    void TouchedAreas(const std::vector<DrawOp>& ops, const std::vector<SDL_Vertex>& vertices,
                      std::vector<SDL_Rect>& out) const;

    // The target pixels a drawing call can touch, before any clip (a little more for calls SDL rounds); empty
    // for the clip calls.
    SDL_Rect Bounds(const DrawOp& op, const std::vector<SDL_Vertex>& vertices) const;
    // Whether a cut through the call leaves its other pixels as drawing it whole does: the calls drawn here,
    // which work out what they draw from the frame's clip alone. SDL rounds its scaled copies by the clip.
    bool CutsExactly(const DrawOp& op, const std::vector<SDL_Vertex>& vertices) const;

    // The offscreen target's pixels, or none in a window.
    SDL_Surface* surface = nullptr;
    // Our own copies of the pixels of textures made from pictures, discs and still layers.
    std::unordered_map<SDL_Texture*, SDL_Surface*> sources;
    // The plain shapes' white texture (owned by the renderer).
    SDL_Texture* white = nullptr;
    // The clip in force, in target pixels.
    SDL_Rect clip{};
    bool clipped = false;
    bool shortcuts = true;

  private:
    // A scaled piece of a texture as SDL's smooth stretch makes it, before tint and blending.
    struct StretchKey {
        std::uint64_t texture;  // its serial
        int sx, sy, sw, sh, w, h;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        std::size_t operator()(const StretchKey& k) const {
            std::size_t h = std::hash<std::uint64_t>()(k.texture);
            for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h = h * 1000003u ^ std::size_t(v);
            return h;
        }
    };

    // Each is true when it drew the call (or found nothing of it to draw).
    bool FastCopy(SDL_Renderer* sdl, const DrawOp& op);
    bool FastFill(SDL_Renderer* sdl, const DrawOp& op);
    bool FastTriangles(SDL_Renderer* sdl, const DrawOp& op, const std::vector<SDL_Vertex>& vertices);
    bool CopyLayer(SDL_Renderer* sdl, const DrawOp& op);
    bool TexelFillShows(const DrawOp& op) const;
    // Writes the colour (ARGB) over the area of the target, unblended.
    void FillPixels(const SDL_Rect& area, Uint8 r, Uint8 g, Uint8 b, Uint8 a);
    // The target's pixels the frame's clip leaves; false when none. What a call draws is worked out from
    // these alone, so that drawing only a part of the frame gives that part's very pixels.
    bool ClipArea(SDL_Rect& out) const {
        out = {0, 0, surface->w, surface->h};
        return !clipped || SDL_IntersectRect(&out, &clip, &out);
    }
    // The pixels a call may write: the clip's, and only those of the part being redrawn.
    bool DrawableArea(SDL_Rect& out) const {
        return ClipArea(out) && (!_cutting || SDL_IntersectRect(&out, &_cut, &out));
    }
    // Our own way of drawing the call, without SDL; false when it has none.
    bool DrawOwn(SDL_Renderer* sdl, const DrawOp& op, const std::vector<SDL_Vertex>& vertices);
    // SDL's clip: the frame's, within the part being redrawn.
    void SetSdlClip(SDL_Renderer* sdl) const;
    void ClearStretches();

    TextureSerials& _serials;
    // Set while only a part of the target is redrawn.
    bool _cutting = false;
    SDL_Rect _cut{};
    std::unordered_map<StretchKey, SDL_Surface*, StretchKeyHash> _stretches;
    std::size_t _stretchPixels = 0;
    std::vector<Uint32> _lineRow;  // a one-texel-wide stretch's texel spread along a row
};

}  // namespace qb
