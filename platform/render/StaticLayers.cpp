/*
 * Keeps a ready-drawn picture of each triangle list that stays the same from frame to frame, so
 * that it can be copied instead of rasterised again. Get looks the list up by its key, compares it
 * with the vertices stored last time and redraws the picture only on a difference. The picture
 * lives both as a texture and as a surface, and the surface is shared with the target through its
 * sources map. Trim drops layers that have gone unused.
 */
#include "platform/render/StaticLayers.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/TriangleRaster.h"

namespace qb {

// Free reaches into the target's sources, so the target must still be alive here.
StaticLayers::~StaticLayers() {
    for (auto& [key, layer] : _layers) Free(layer);
}

// The sources entry goes first: SoftwareTarget's destructor frees each surface still listed there,
// so one left behind would be freed twice. Nulling both pointers makes a second call harmless and
// forces Get to rebuild.
void StaticLayers::Free(StaticLayer& layer) {
    if (layer.texture) {
        _target.sources.erase(layer.texture);
        _serials.Forget(layer.texture);
        SDL_DestroyTexture(layer.texture);
    }
    if (layer.pixels) SDL_FreeSurface(layer.pixels);
    layer.texture = nullptr;
    layer.pixels = nullptr;
}

const StaticLayer* StaticLayers::Get(SDL_Renderer* sdl, const void* key,
                                     std::span<const SDL_Vertex> triangles, int outW, int outH) {
    StaticLayer& layer = _layers[key];
    layer.lastUsed = Time::frameCount();
    // Without a texture nothing counts as the same, so a list that was off the target or failed to
    // draw is tried again on each call.
    const bool same = layer.texture && layer.vertices.size() == triangles.size() &&
                      std::equal(triangles.begin(), triangles.end(), layer.vertices.begin(),
                                 [](const SDL_Vertex& a, const SDL_Vertex& b) {
                                     return a.position.x == b.position.x && a.position.y == b.position.y &&
                                            a.color.r == b.color.r && a.color.g == b.color.g &&
                                            a.color.b == b.color.b && a.color.a == b.color.a;
                                 });
    if (!same) {
        Free(layer);
        layer.vertices.assign(triangles.begin(), triangles.end());
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const SDL_Vertex& v : triangles) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        // One pixel of margin before and two after: x from 10.2 to 20.5 gives box.x 9 and width 21
        // + 2 - 9 = 14. An empty list leaves a negative size, which the intersection below
        // rejects.
        SDL_Rect box{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
        box.w = int(std::ceil(x1)) + 2 - box.x;
        box.h = int(std::ceil(y1)) + 2 - box.y;
        const SDL_Rect whole{0, 0, outW, outH};
        if (!SDL_IntersectRect(&box, &whole, &box)) return nullptr;  // nothing of it on the target
        layer.box = box;
        ++made;
        layer.pixels =
            SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888);  // clear
        // Moved by whole pixels only, so the rasteriser covers the very same pixels.
        std::vector<SDL_Vertex> moved(triangles.begin(), triangles.end());
        for (SDL_Vertex& v : moved) {
            v.position.x -= float(box.x);
            v.position.y -= float(box.y);
        }
        if (layer.pixels && pixels::WhiteTrianglesDrawable(moved)) {
            // Opaque over clear: what the blend leaves is the triangles' own colour.
            pixels::DrawWhiteTriangles(*layer.pixels, {0, 0, box.w, box.h}, moved);
            layer.texture = SDL_CreateTextureFromSurface(sdl, layer.pixels);
        } else if (SDL_Renderer* soft = layer.pixels ? SDL_CreateSoftwareRenderer(layer.pixels) : nullptr) {
            SDL_SetRenderDrawColor(soft, 0, 0, 0, 0);
            SDL_RenderClear(soft);
            // Opaque triangles over a clear picture: written straight, without a blend through a scratch
            // surface.
            SDL_SetRenderDrawBlendMode(soft, SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(soft, nullptr, moved.data(), int(moved.size()), nullptr, 0);
            // SDL queues draw calls, so they must reach the surface before the texture is made
            // from it.
            SDL_RenderFlush(soft);
            layer.texture = SDL_CreateTextureFromSurface(sdl, layer.pixels);
            SDL_DestroyRenderer(soft);
        }
        // CopyLayer reads its texels from this entry; the layer still owns the surface.
        if (layer.texture) _target.sources[layer.texture] = layer.pixels;
    }
    return layer.texture ? &layer : nullptr;
}

// `now` must count frames as lastUsed does. A layer last used at frame 100 survives frame 700 and
// goes at 701, and pointers Get returned to it end there.
void StaticLayers::Trim(std::int64_t now) {
    for (auto it = _layers.begin(); it != _layers.end();) {
        if (now - it->second.lastUsed > 600) {
            Free(it->second);
            it = _layers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace qb
