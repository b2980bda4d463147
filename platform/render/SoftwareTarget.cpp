#include "platform/render/SoftwareTarget.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/render/PixelBlend.h"
#include "platform/render/TriangleRaster.h"

namespace qb {

namespace {
// The pieces of a copy that survive the clip, as SDL's scaled blit works them out: the destination is cut to
// the clip in real numbers, the source by the same share, and both are rounded only at the end.
bool ClipScaledCopy(const SDL_Rect& src, const SDL_Rect& dst, int srcW, int srcH, const SDL_Rect& clip,
                    SDL_Rect& finalSrc, SDL_Rect& finalDst) {
    const double scaleW = double(dst.w) / src.w, scaleH = double(dst.h) / src.h;
    double sx0 = src.x, sy0 = src.y, sx1 = src.x + src.w, sy1 = src.y + src.h;
    double dx0 = dst.x, dy0 = dst.y, dx1 = dst.x + dst.w, dy1 = dst.y + dst.h;
    if (sx0 < 0) {
        dx0 -= sx0 * scaleW;
        sx0 = 0;
    }
    if (sx1 > srcW) {
        dx1 -= (sx1 - srcW) * scaleW;
        sx1 = srcW;
    }
    if (sy0 < 0) {
        dy0 -= sy0 * scaleH;
        sy0 = 0;
    }
    if (sy1 > srcH) {
        dy1 -= (sy1 - srcH) * scaleH;
        sy1 = srcH;
    }
    dx0 -= clip.x;
    dx1 -= clip.x;
    dy0 -= clip.y;
    dy1 -= clip.y;
    if (dx0 < 0) {
        sx0 -= dx0 / scaleW;
        dx0 = 0;
    }
    if (dx1 > clip.w) {
        sx1 -= (dx1 - clip.w) / scaleW;
        dx1 = clip.w;
    }
    if (dy0 < 0) {
        sy0 -= dy0 / scaleH;
        dy0 = 0;
    }
    if (dy1 > clip.h) {
        sy1 -= (dy1 - clip.h) / scaleH;
        dy1 = clip.h;
    }
    dx0 += clip.x;
    dx1 += clip.x;
    dy0 += clip.y;
    dy1 += clip.y;
    finalSrc = {int(std::round(sx0)), int(std::round(sy0)), int(std::round(sx1 - sx0)),
                int(std::round(sy1 - sy0))};
    finalDst = {int(std::round(dx0)), int(std::round(dy0)), int(std::round(dx1 - dx0)),
                int(std::round(dy1 - dy0))};
    const SDL_Rect whole{0, 0, srcW, srcH};
    SDL_IntersectRect(&whole, &finalSrc, &finalSrc);
    SDL_IntersectRect(&finalDst, &clip, &finalDst);
    return finalDst.w > 0 && finalDst.h > 0 && finalSrc.w > 0 && finalSrc.h > 0;
}
}  // namespace

SoftwareTarget::~SoftwareTarget() {
    ClearStretches();
    for (auto& [texture, copy] : sources) SDL_FreeSurface(copy);
}

void SoftwareTarget::ClearStretches() {
    for (auto& [key, made] : _stretches) SDL_FreeSurface(made);
    _stretches.clear();
    _stretchPixels = 0;
}

bool SoftwareTarget::FastCopy(SDL_Renderer* sdl, const DrawOp& op) {
    // Untinted copies go through another piece of SDL's blitter, done here too when it is known.
    const bool untinted = op.r == 255 && op.g == 255 && op.b == 255 && op.a == 255;
    if (!surface || !shortcuts || (untinted && !pixels::UntintedKnown())) return false;
    auto source = sources.find(op.texture);
    if (source == sources.end()) return false;
    const int x = int(op.dst.x), y = int(op.dst.y), w = int(op.dst.w), h = int(op.dst.h);
    if (float(x) != op.dst.x || float(y) != op.dst.y || float(w) != op.dst.w || float(h) != op.dst.h)
        return false;
    if (w <= 0 || h <= 0) return false;
    SDL_Rect clipArea, bounds;
    if (!ClipArea(clipArea) || !DrawableArea(bounds)) return true;
    SDL_Surface* from = source->second;
    SDL_Rect src = op.src, dst{x, y, w, h};
    enum class Line { None, Column, Row } line = Line::None;
    if (src.w == w && src.h == h) {
        // Unscaled: the clip cuts both alike.
        SDL_Rect cut;
        if (!SDL_IntersectRect(&dst, &bounds, &cut)) return true;
        src = {src.x + cut.x - x, src.y + cut.y - y, cut.w, cut.h};
        dst = cut;
    } else {
        // Only a smoothly scaled texture stretches as SDL_SoftStretchLinear does (text scales nearest).
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        if (SDL_GetTextureScaleMode(op.texture, &mode) != 0 || mode == SDL_ScaleModeNearest) return false;
        // Past the target's edges SDL stretches the whole copy and cuts the result; inside them it cuts
        // first.
        SDL_Rect finalSrc = src, finalDst = dst;
        const bool pastEdges = x < 0 || y < 0 || x + w > surface->w || y + h > surface->h;
        if (!pastEdges && !ClipScaledCopy(src, dst, from->w, from->h, clipArea, finalSrc, finalDst))
            return true;
        // A source one texel wide (or tall) stretches to rows (or columns) that are all alike: SDL's smooth
        // stretch gives each the same texels as a stretch to one column (or row), so only that is made
        // and the copy reads it again for every row (or spreads its texel along the row).
        line = finalSrc.w == 1 ? Line::Column : finalSrc.h == 1 ? Line::Row : Line::None;
        const int madeW = line == Line::Column ? 1 : finalDst.w, madeH = line == Line::Row ? 1 : finalDst.h;
        const StretchKey key{
            _serials.Of(op.texture), finalSrc.x, finalSrc.y, finalSrc.w, finalSrc.h, madeW, madeH};
        auto it = _stretches.find(key);
        if (it == _stretches.end()) {
            if (_stretchPixels > (std::size_t(8) << 20)) ClearStretches();
            SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, madeW, madeH, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Rect whole{0, 0, madeW, madeH};
            if (!made || SDL_SoftStretchLinear(from, &finalSrc, made, &whole) != 0) {
                if (made) SDL_FreeSurface(made);
                return false;
            }
            it = _stretches.emplace(key, made).first;
            _stretchPixels += std::size_t(madeW) * std::size_t(madeH);
        }
        from = it->second;
        dst = finalDst;
        // What the clip leaves of the stretch (past the edges it was made whole), and of that only the part
        // being redrawn.
        SDL_Rect cut;
        if (!SDL_IntersectRect(&dst, &bounds, &cut)) return true;
        src = {cut.x - dst.x, cut.y - dst.y, cut.w, cut.h};
        dst = cut;
    }
    SDL_RenderFlush(sdl);
    if (line == Line::Column) _lineRow.resize(std::size_t(dst.w));
    for (int row = 0; row < dst.h; ++row) {
        const int sy = line == Line::Row ? 0 : src.y + row, sx = line == Line::Column ? 0 : src.x;
        const auto* s =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) + sy * from->pitch) + sx;
        if (line == Line::Column) {
            std::fill(_lineRow.begin(), _lineRow.end(), *s);
            s = _lineRow.data();
        }
        auto* d =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + (dst.y + row) * surface->pitch) +
            dst.x;
        if (untinted)
            pixels::BlendUntinted(d, s, dst.w);
        else
            pixels::BlendTinted(d, s, dst.w, op.r, op.g, op.b, op.a);
    }
    return true;
}

bool SoftwareTarget::CopyLayer(SDL_Renderer* sdl, const DrawOp& op) {
    // Every texel is either untouched (clear) or an opaque triangle's: a plain copy of the covered ones is
    // exactly what drawing the triangles leaves.
    if (!surface) return false;
    auto source = sources.find(op.texture);
    if (source == sources.end()) return false;
    const SDL_Surface* from = source->second;
    SDL_Rect area{int(op.dst.x), int(op.dst.y), from->w, from->h};
    SDL_Rect bounds;
    if (!DrawableArea(bounds)) return true;
    if (!SDL_IntersectRect(&area, &bounds, &area)) return true;
    SDL_RenderFlush(sdl);
    for (int row = area.y; row < area.y + area.h; ++row) {
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                        (row - int(op.dst.y)) * from->pitch) +
                        (area.x - int(op.dst.x));
        auto* d =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + row * surface->pitch) + area.x;
        pixels::CopyCovered(d, s, area.w);
    }
    return true;
}

bool SoftwareTarget::TexelFillShows(const DrawOp& op) const {
    // The stretch it stands for draws nothing when the clip leaves less than half of it in either direction
    // (SDL rounds the cut source texel away); past the target's edges SDL stretches first and then cuts.
    if (!surface || !clipped) return true;
    const SDL_Rect dst{int(op.dst.x), int(op.dst.y), int(op.dst.w), int(op.dst.h)};
    if (dst.x < 0 || dst.y < 0 || dst.x + dst.w > surface->w || dst.y + dst.h > surface->h) return true;
    SDL_Rect bounds, finalSrc, finalDst;
    if (!ClipArea(bounds)) return false;
    const SDL_Rect centre{kDiscSize / 2, kDiscSize / 2, 1, 1};
    return ClipScaledCopy(centre, dst, kDiscSize, kDiscSize, bounds, finalSrc, finalDst);
}

bool SoftwareTarget::FastTriangles(SDL_Renderer* sdl, const DrawOp& op,
                                   const std::vector<SDL_Vertex>& vertices) {
    // Plain shapes rasterised by us the way SDL's software renderer does with the white texture.
    if (!surface || !shortcuts || op.texture != white) return false;
    const std::span<const SDL_Vertex> list(vertices.data() + op.first, op.count);
    if (!pixels::WhiteTrianglesDrawable(list)) return false;
    SDL_Rect bounds;
    if (!DrawableArea(bounds)) return true;
    SDL_RenderFlush(sdl);
    pixels::DrawWhiteTriangles(*surface, bounds, list);
    return true;
}

void SoftwareTarget::FillPixels(const SDL_Rect& area, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    const Uint32 colour = Uint32(a) << 24 | Uint32(r) << 16 | Uint32(g) << 8 | Uint32(b);
    for (int row = area.y; row < area.y + area.h; ++row)
        std::fill_n(
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + row * surface->pitch) + area.x,
            area.w, colour);
}

bool SoftwareTarget::FastFill(SDL_Renderer* sdl, const DrawOp& op) {
    // Fills on whole pixels, done by us: SDL's blend fill does one pixel at a time, and its plain fill writes
    // past the cache, so the blending that follows reads the pixels back from memory.
    const bool opaque = op.blend == SDL_BLENDMODE_NONE;
    if (!surface || !shortcuts || (!opaque && op.blend != SDL_BLENDMODE_BLEND)) return false;
    if (opaque && surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Rect area{int(op.dst.x), int(op.dst.y), int(op.dst.w), int(op.dst.h)};
    if (float(area.x) != op.dst.x || float(area.y) != op.dst.y || float(area.w) != op.dst.w ||
        float(area.h) != op.dst.h || area.w <= 0 || area.h <= 0)
        return false;
    SDL_Rect bounds;
    if (!DrawableArea(bounds)) return true;
    if (!SDL_IntersectRect(&area, &bounds, &area)) return true;
    SDL_RenderFlush(sdl);
    if (opaque) {
        FillPixels(area, op.r, op.g, op.b, op.a);
        return true;
    }
    for (int row = area.y; row < area.y + area.h; ++row)
        pixels::BlendFill(
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + row * surface->pitch) + area.x,
            area.w, op.r, op.g, op.b, op.a);
    return true;
}

SDL_Rect SoftwareTarget::Bounds(const DrawOp& op, const std::vector<SDL_Vertex>& vertices) const {
    auto around = [](float x0, float y0, float x1, float y1) {
        // Far-off (or not finite) coordinates are cut to a range whose whole pixels and sums fit an int.
        auto near = [](float v) {
            constexpr float kFar = 1 << 24;
            return std::isnan(v) ? 0.0f : std::clamp(v, -kFar, kFar);
        };
        // A pixel of margin: SDL rounds and cuts towards zero on the way to whole pixels.
        const int left = int(std::floor(near(x0))) - 1, top = int(std::floor(near(y0))) - 1;
        return SDL_Rect{left, top, int(std::ceil(near(x1))) + 1 - left, int(std::ceil(near(y1))) + 1 - top};
    };
    switch (op.kind) {
        case DrawOp::Clear:
            return surface ? SDL_Rect{0, 0, surface->w, surface->h} : SDL_Rect{};
        case DrawOp::Clip:
        case DrawOp::NoClip:
            return {};
        case DrawOp::Geometry: {
            if (op.count == 0) return {};
            float x0 = vertices[op.first].position.x, y0 = vertices[op.first].position.y, x1 = x0, y1 = y0;
            for (std::uint32_t i = op.first; i < op.first + op.count; ++i) {
                const SDL_FPoint& p = vertices[i].position;
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
            return around(x0, y0, x1, y1);
        }
        case DrawOp::Layer:
            if (auto source = sources.find(op.texture); source != sources.end())
                return {int(op.dst.x), int(op.dst.y), source->second->w, source->second->h};
            break;
        default:
            break;
    }
    return around(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h);
}

bool SoftwareTarget::CutsExactly(const DrawOp& op, const std::vector<SDL_Vertex>& vertices) const {
    // The very conditions under which DrawOwn takes the call.
    if (!surface || !shortcuts) return false;
    auto whole = [](const SDL_FRect& r) {
        return float(int(r.x)) == r.x && float(int(r.y)) == r.y && float(int(r.w)) == r.w &&
               float(int(r.h)) == r.h && r.w > 0 && r.h > 0;
    };
    switch (op.kind) {
        case DrawOp::Fill:
            return whole(op.dst) &&
                   ((op.blend == SDL_BLENDMODE_NONE && surface->format->format == SDL_PIXELFORMAT_ARGB8888) ||
                    op.blend == SDL_BLENDMODE_BLEND);
        case DrawOp::Copy: {
            if ((op.r == 255 && op.g == 255 && op.b == 255 && op.a == 255 && !pixels::UntintedKnown()) ||
                !sources.count(op.texture) || !whole(op.dst))
                return false;
            if (op.src.w == int(op.dst.w) && op.src.h == int(op.dst.h)) return true;
            SDL_ScaleMode mode = SDL_ScaleModeNearest;
            return SDL_GetTextureScaleMode(op.texture, &mode) == 0 && mode != SDL_ScaleModeNearest;
        }
        case DrawOp::Geometry:
            return op.texture == white && pixels::WhiteTrianglesDrawable(std::span<const SDL_Vertex>(
                                              vertices.data() + op.first, op.count));
        case DrawOp::Layer:
            return sources.count(op.texture) > 0;
        default:
            return false;
    }
}

void SoftwareTarget::TouchedAreas(const std::vector<DrawOp>& ops, const std::vector<SDL_Vertex>& vertices,
                                  std::vector<SDL_Rect>& out) const {
    out.resize(ops.size());
    const SDL_Rect whole{0, 0, surface ? surface->w : 0, surface ? surface->h : 0};
    bool inClip = false;
    SDL_Rect own{};
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        SDL_Rect& r = out[i];
        r = {};
        if (op.kind == DrawOp::Clip) {
            inClip = true;
            own = op.src;
            continue;
        }
        if (op.kind == DrawOp::NoClip || op.kind == DrawOp::Clear) inClip = false;
        if (op.kind == DrawOp::NoClip) continue;
        const SDL_Rect bounds = Bounds(op, vertices);
        if (!SDL_IntersectRect(&bounds, &whole, &r) || (inClip && !SDL_IntersectRect(&r, &own, &r))) r = {};
    }
}

bool SoftwareTarget::ReplayWithin(SDL_Renderer* sdl, const std::vector<DrawOp>& ops,
                                  const std::vector<SDL_Vertex>& vertices, std::size_t first,
                                  const SDL_Rect& area, const std::vector<SDL_Rect>& touched) {
    clipped = false;
    for (std::size_t i = 0; i < first; ++i)
        if (ops[i].kind == DrawOp::Clip) {
            clipped = true;
            clip = ops[i].src;
        } else if (ops[i].kind == DrawOp::Clear || ops[i].kind == DrawOp::NoClip) {
            clipped = false;
        }
    _cutting = true;
    _cut = area;
    SetSdlClip(sdl);
    bool whole = true;
    for (std::size_t i = first; i < ops.size() && whole; ++i) {
        const DrawOp& op = ops[i];
        if (op.kind == DrawOp::Clear) {
            clipped = false;
            SetSdlClip(sdl);
            SDL_RenderFlush(sdl);
            FillPixels(area, op.r, op.g, op.b, op.a);
            continue;
        }
        if (op.kind == DrawOp::Clip || op.kind == DrawOp::NoClip) {
            Replay(sdl, op, vertices);
            continue;
        }
        SDL_Rect inside;
        if (!SDL_IntersectRect(&touched[i], &area, &inside)) continue;
        // Wholly inside, SDL's own drawing cut to the area gives the same pixels too.
        if (inside.w == touched[i].w && inside.h == touched[i].h)
            Replay(sdl, op, vertices);
        else
            whole = DrawOwn(sdl, op, vertices);
    }
    _cutting = false;
    SetSdlClip(sdl);
    return whole;
}

void SoftwareTarget::SetSdlClip(SDL_Renderer* sdl) const {
    if (!_cutting) {
        SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
        return;
    }
    SDL_Rect area = _cut;
    if (clipped && !SDL_IntersectRect(&clip, &_cut, &area)) area = {_cut.x, _cut.y, 0, 0};
    SDL_RenderSetClipRect(sdl, &area);
}

bool SoftwareTarget::DrawOwn(SDL_Renderer* sdl, const DrawOp& op, const std::vector<SDL_Vertex>& vertices) {
    switch (op.kind) {
        case DrawOp::Fill:
            return (op.texel && !TexelFillShows(op)) || FastFill(sdl, op);
        case DrawOp::Copy:
            return FastCopy(sdl, op);
        case DrawOp::Geometry:
            return FastTriangles(sdl, op, vertices);
        case DrawOp::Layer:
            return CopyLayer(sdl, op);
        default:
            return false;
    }
}

void SoftwareTarget::Replay(SDL_Renderer* sdl, const DrawOp& op, const std::vector<SDL_Vertex>& vertices) {
    switch (op.kind) {
        case DrawOp::Clear:
            clipped = false;
            SDL_RenderSetClipRect(sdl, nullptr);
            SDL_SetRenderDrawColor(sdl, op.r, op.g, op.b, op.a);
            SDL_RenderClear(sdl);
            return;
        case DrawOp::Clip:
            clipped = true;
            clip = op.src;
            SetSdlClip(sdl);
            return;
        case DrawOp::NoClip:
            clipped = false;
            SetSdlClip(sdl);
            return;
        default:
            break;
    }
    if (DrawOwn(sdl, op, vertices)) return;
    switch (op.kind) {
        case DrawOp::Fill:
            SDL_SetRenderDrawBlendMode(sdl, op.blend);
            SDL_SetRenderDrawColor(sdl, op.r, op.g, op.b, op.a);
            SDL_RenderFillRectF(sdl, &op.dst);
            break;
        case DrawOp::Copy:
            // The software renderer's triangle path may leave other blend or modulation state on a texture.
            SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(op.texture, op.r, op.g, op.b);
            SDL_SetTextureAlphaMod(op.texture, op.a);
            SDL_RenderCopyF(sdl, op.texture, &op.src, &op.dst);
            SDL_SetTextureColorMod(op.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(op.texture, 255);
            break;
        case DrawOp::Geometry:
            SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(op.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(op.texture, 255);
            SDL_RenderGeometry(sdl, op.texture, vertices.data() + op.first, int(op.count), nullptr, 0);
            break;
        case DrawOp::Layer:
            SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
            SDL_RenderCopyF(sdl, op.texture, nullptr, &op.dst);
            break;
        default:
            break;
    }
}

}  // namespace qb
