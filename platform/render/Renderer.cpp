#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/render/RendererImpl.h"

namespace qb {

namespace {
// A white disc whose alpha falls off over `feather` of the radius (tiny for crisp edges, large for shadows).
Image DiscImage(float feather) {
    Image img(kDiscSize, kDiscSize);
    float c = kDiscSize / 2.0f, radius = kDiscSize / 2.0f - 1;
    for (int y = 0; y < kDiscSize; ++y)
        for (int x = 0; x < kDiscSize; ++x) {
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            float a;
            if (feather <= 1.5f)
                a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            else {
                float t = std::clamp((radius - d) / feather, 0.0f, 1.0f);
                a = t * t * (3 - 2 * t);
            }
            img.Set(x, y, Color(1, 1, 1, a));
        }
    return img;
}

int PixelSize(float refSize, float viewScale) {
    return std::max(4, int(std::lround(refSize * viewScale)));
}
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : _sdl(sdl), _impl(std::make_unique<Impl>()) {
    SDL_Surface* kept = nullptr;
    _impl->disc = TextureFromImage(sdl, DiscImage(1.0f), &kept);
    if (kept) _impl->target.sources[_impl->disc] = kept;
    kept = nullptr;
    _impl->softDisc = TextureFromImage(sdl, DiscImage(kDiscSize * 0.3f), &kept);
    if (kept) _impl->target.sources[_impl->softDisc] = kept;
    _impl->white = TextureFromImage(sdl, Image(4, 4, 0xffffffff));
    _impl->target.white = _impl->white;
    _transforms.push_back({});
    _opacity.push_back(1);
}

Renderer::~Renderer() {
    SDL_DestroyTexture(_impl->disc);
    SDL_DestroyTexture(_impl->softDisc);
    SDL_DestroyTexture(_impl->white);
}

void Renderer::SetView(float scale, Vec2 offset) {
    // Text textures are rasterised at pixel size; a new scale needs new ones.
    if (scale != _viewScale) _impl->text.Clear();
    _viewScale = scale;
    _viewOffset = offset;
}

void Renderer::BeginFrame(Color clear) {
    _impl->madeBefore = _impl->Made();
    _impl->leftOver = false;
    _impl->frames.Begin();
    DrawOp op{DrawOp::Clear};
    op.r = Uint8(clear.r * 255);
    op.g = Uint8(clear.g * 255);
    op.b = Uint8(clear.b * 255);
    op.a = Uint8(std::clamp(clear.a, 0.0f, 1.0f) *
                 255);  // a transparent clear is for pictures with see-through corners
    _impl->frames.Record(_sdl, op);
    _transforms.assign(1, Affine::Translate(_viewOffset) * Affine::Scale({_viewScale, _viewScale}));
    _opacity.assign(1, 1.0f);
    _clips.clear();
}

bool Renderer::EndFrame() {
    return _impl->frames.End(_sdl);
}

void Renderer::DiscardFrame() {
    _impl->frames.Discard();
}

std::size_t Renderer::callsTakenFromKeptPicture() const {
    return _impl->frames.callsTakenFromKeptPicture();
}

void Renderer::LimitMaking(std::size_t count) {
    _impl->makeLimit = count;
}

bool Renderer::makingLeftOver() const {
    return _impl->leftOver;
}

std::size_t Renderer::madeThisFrame() const {
    return _impl->Made() - _impl->madeBefore;
}

std::int64_t Renderer::pixelsRedrawn() const {
    const SDL_Rect area = _impl->frames.lastRedrawnArea();
    return std::int64_t(area.w) * std::int64_t(area.h);
}

void Renderer::Invalidate() {
    _impl->frames.Invalidate();
}

void Renderer::SetTargetSurface(SDL_Surface* surface) {
    if (surface != _impl->target.surface) _impl->frames.DropKept();
    _impl->target.surface = surface;
    if (surface && _fast) _impl->frames.MakeKept();
}

void Renderer::SetFastPaths(bool on) {
    _fast = on;
    _impl->target.shortcuts = on;
}

void Renderer::PushTransform(const Affine& local) {
    _transforms.push_back(_transforms.back() * local);
}
void Renderer::PopTransform() {
    if (_transforms.size() > 1) _transforms.pop_back();
}
void Renderer::PushOpacity(float absolute) {
    _opacity.push_back(absolute);
}
void Renderer::PopOpacity() {
    if (_opacity.size() > 1) _opacity.pop_back();
}

void Renderer::PushClip(const Rect& local) {
    const Affine& t = _transforms.back();
    Vec2 a = t.Apply(local.Min()), b = t.Apply(local.Max());
    Rect px{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (!_clips.empty()) px = px.Intersect(_clips.back());
    _clips.push_back(px);
    DrawOp op{DrawOp::Clip};
    op.src = {int(std::floor(px.x)), int(std::floor(px.y)), int(std::ceil(px.w)), int(std::ceil(px.h))};
    _impl->frames.Record(_sdl, op);
}

bool Renderer::IsOutsideClip(const Rect& local) const {
    const Affine& t = _transforms.back();
    const Vec2 corners[4] = {t.Apply(local.Min()), t.Apply({local.x + local.w, local.y}),
                             t.Apply(local.Max()), t.Apply({local.x, local.y + local.h})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_sdl, &w, &h);
    Rect shown{0, 0, float(w), float(h)};
    if (!_clips.empty()) shown = shown.Intersect(_clips.back());
    return x1 <= shown.x || y1 <= shown.y || x0 >= shown.x + shown.w || y0 >= shown.y + shown.h;
}

void Renderer::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    if (_clips.empty()) {
        _impl->frames.Record(_sdl, DrawOp{DrawOp::NoClip});
        return;
    }
    const Rect& px = _clips.back();
    DrawOp op{DrawOp::Clip};
    op.src = {int(std::floor(px.x)), int(std::floor(px.y)), int(std::ceil(px.w)), int(std::ceil(px.h))};
    _impl->frames.Record(_sdl, op);
}

void Renderer::Emit(std::span<const Vertex> vertices, SDL_Texture* texture) {
    if (vertices.empty()) return;
    const Affine& t = _transforms.back();
    float alpha = _opacity.back();
    auto& out = _impl->frames.vertices;
    DrawOp op{DrawOp::Geometry};
    op.texture = texture ? texture : _impl->white;
    op.first = std::uint32_t(out.size());
    op.count = std::uint32_t(vertices.size());
    out.resize(out.size() + vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        Vec2 p = t.Apply(v.position);
        auto ch = [](float x) { return Uint8(std::clamp(x, 0.0f, 1.0f) * 255.0f + 0.5f); };
        SDL_Vertex& o = out[op.first + i];
        o.position = {p.x, p.y};
        o.color = {ch(v.color.r), ch(v.color.g), ch(v.color.b), ch(v.color.a * alpha)};
        o.tex_coord = {v.uv.x, v.uv.y};
    }
    _impl->frames.Record(_sdl, op);
}

void Renderer::Quad(const Rect& r, Color c, SDL_Texture* texture, Vec2 uv0, Vec2 uv1) {
    // Axis-aligned quads go through rectangle copies on whole pixels: neighbouring pieces (nine-slices,
    // tiles) then share their edges exactly, where separate triangles can leave one-pixel cracks.
    const Affine& t = _transforms.back();
    if (t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0) {
        Vec2 p0 = t.Apply({r.x, r.y}), p1 = t.Apply({r.x + r.w, r.y + r.h});
        float x0 = std::round(p0.x), y0 = std::round(p0.y), x1 = std::round(p1.x), y1 = std::round(p1.y);
        if (x1 <= x0 || y1 <= y0) return;
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        auto ch = [](float x) { return Uint8(std::clamp(x, 0.0f, 1.0f) * 255.0f + 0.5f); };
        Uint8 cr = ch(c.r), cg = ch(c.g), cb = ch(c.b), ca = ch(c.a * _opacity.back());
        if (ca == 0) return;
        if (!texture || texture == _impl->white) {
            Fill(&dst, cr, cg, cb, ca);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        auto span = [](float a, float b, int size, int& start, int& length) {
            float s0 = a * size, s1 = b * size;
            if (s1 - s0 < 1) {
                start = std::clamp(int(std::floor(s0)), 0, size - 1);
                length = 1;
            } else {
                start = int(std::lround(s0));
                length = std::max(1, int(std::lround(s1)) - start);
            }
        };
        SDL_Rect src;
        span(uv0.x, uv1.x, tw, src.x, src.w);
        span(uv0.y, uv1.y, th, src.y, src.h);
        // A single texel stretched across a clip's edge is cut here: SDL would cut the texel itself in
        // proportion and round it away, dropping the whole stretch (the middle of a card half scrolled out).
        if (!_clips.empty() && (src.w == 1 || src.h == 1)) {
            const Rect& c = _clips.back();
            const float cx0 = std::floor(c.x), cy0 = std::floor(c.y);
            const float cx1 = cx0 + std::ceil(c.w), cy1 = cy0 + std::ceil(c.h);
            if (src.w == 1) dst.x = std::max(dst.x, cx0), dst.w = std::min(x1, cx1) - dst.x;
            if (src.h == 1) dst.y = std::max(dst.y, cy0), dst.h = std::min(y1, cy1) - dst.y;
            if (dst.w <= 0 || dst.h <= 0) return;
        }
        // The discs' centre texel is opaque white: a stretch of it is a plain fill of the tint.
        if (_fast && src.w == 1 && src.h == 1 && src.x == kDiscSize / 2 && src.y == kDiscSize / 2 &&
            (texture == _impl->disc || texture == _impl->softDisc)) {
            Fill(&dst, cr, cg, cb, ca, true);
            return;
        }
        DrawOp op{DrawOp::Copy, cr, cg, cb, ca};
        op.texture = texture;
        op.src = src;
        op.dst = dst;
        _impl->frames.Record(_sdl, op);
        return;
    }
    Vertex v[6] = {
        {{r.x, r.y}, c, uv0}, {{r.x + r.w, r.y}, c, {uv1.x, uv0.y}}, {{r.x + r.w, r.y + r.h}, c, uv1},
        {{r.x, r.y}, c, uv0}, {{r.x + r.w, r.y + r.h}, c, uv1},      {{r.x, r.y + r.h}, c, {uv0.x, uv1.y}}};
    Emit(v, texture);
}

void Renderer::Fill(const void* rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool texel) {
    // Blending a fully opaque colour gives the colour itself; skipping the blend is several times faster.
    DrawOp op{DrawOp::Fill, r, g, b, a};
    op.texel = texel;
    op.blend = _fast && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    op.dst = *static_cast<const SDL_FRect*>(rect);
    _impl->frames.Record(_sdl, op);
}

void Renderer::DrawStaticTriangles(const void* key, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    const bool opaque =
        std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a >= 1; });
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(_sdl, &outW, &outH);
    if (!_fast || !_impl->frames.recording() || !opaque || _opacity.back() < 1 || outW <= 0 || outH <= 0) {
        Emit(vertices, nullptr);
        return;
    }
    // The vertices exactly as Emit hands them to SDL.
    const std::uint32_t first = std::uint32_t(_impl->frames.vertices.size());
    Emit(vertices, nullptr);
    const std::span<const SDL_Vertex> pixels(_impl->frames.vertices.data() + first, vertices.size());
    const StaticLayer* layer = _impl->layers.Get(_sdl, key, pixels, outW, outH);
    if (!layer) return;  // the plain triangles already recorded stand
    // Instead of the triangles just recorded: one copy of their picture.
    _impl->frames.vertices.resize(first);
    if (!_impl->frames.ops.empty() && _impl->frames.ops.back().kind == DrawOp::Geometry)
        _impl->frames.ops.pop_back();
    DrawOp op{DrawOp::Layer};
    op.texture = layer->texture;
    op.dst = {float(layer->box.x), float(layer->box.y), float(layer->box.w), float(layer->box.h)};
    _impl->frames.Record(_sdl, op);
}

void Renderer::PreparePictures(const std::vector<std::string>& paths) {
    _impl->pictures.Prepare(paths);
}

void Renderer::AdoptPreparedPicture() {
    _impl->pictures.AdoptFinished(_sdl);
}

const Picture* Renderer::GetPicture(const std::string& path) {
    return _impl->pictures.Get(_sdl, path);
}

Vec2 Renderer::PictureSize(const Picture* picture) {
    return picture ? Vec2(float(picture->width), float(picture->height)) : Vec2();
}

void Renderer::DrawPicture(const Picture* picture, const Rect& r, Color tint) {
    if (!picture || !picture->texture) return;
    Quad(r, tint, picture->texture, {0, 0}, {1, 1});
}

void Renderer::DrawPicture(const std::string& path, const Rect& r, Color tint) {
    DrawPicture(GetPicture(path), r, tint);
}

Vec2 Renderer::MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
    TextStyle st = style;
    st.size *= DeviceSettings::Current().TextScale();
    return MeasureAtSize(text, st, wrapWidth);
}

Vec2 Renderer::MeasureAtSize(std::string_view text, const TextStyle& style, float wrapWidth) {
    if (text.empty()) return {0, style.size};
    const bool wrapped = style.wrap && wrapWidth > 0;
    const TextKey key{std::string(text), PixelSize(style.size, _viewScale), style.bold,
                      wrapped ? int(std::max(1.0f, wrapWidth * _viewScale)) : 0};
    const auto size = _impl->text.Measure(key, _fast);
    if (!size) return {text.size() * style.size * 0.55f, style.size};
    return {size->first / _viewScale, size->second / _viewScale};
}

TextStyle Renderer::FittedStyle(std::string_view text, const TextStyle& style, const Rect& box) {
    TextStyle st = style;
    st.size *= DeviceSettings::Current().TextScale();
    if (!st.shrinkToFit || box.w <= 0) return st;
    // Glyph widths do not scale exactly with the size (hinting): a few steps until the text fits.
    const float floor = st.size * 0.35f;
    for (int step = 0; step < 4 && st.size > floor; ++step) {
        const Vec2 m = MeasureAtSize(text, st, st.wrap ? box.w : 0);
        float shrink = 1;
        if (!st.wrap && m.x > box.w) shrink = box.w / m.x;
        // A line is centred by its whole height, accents' room included: all of it fits the box.
        if (!st.wrap && box.h > 0 && m.y > box.h) shrink = std::min(shrink, box.h / m.y);
        if (st.wrap && box.h > 0 && m.y > box.h) shrink = std::sqrt(box.h / m.y);
        if (shrink >= 1) break;
        st.size = std::max(floor, st.size * shrink * 0.98f);
    }
    return st;
}

Rect Renderer::PlaceText(const TextStyle& st, const Rect& box, float w, float h) const {
    float x = st.align == TextAlign::Left    ? box.x
              : st.align == TextAlign::Right ? box.x + box.w - w
                                             : box.x + (box.w - w) / 2;
    float y = st.valign == TextVAlign::Top      ? box.y
              : st.valign == TextVAlign::Bottom ? box.y + box.h - h
                                                : box.y + (box.h - h) / 2;
    return {x, y, w, h};
}

Rect Renderer::TextBounds(std::string_view text, const TextStyle& style, const Rect& box) {
    if (text.empty()) return {box.Center().x, box.Center().y, 0, 0};
    const TextStyle st = FittedStyle(text, style, box);
    const Vec2 m = MeasureAtSize(text, st, st.wrap ? box.w : 0);
    Rect placed = PlaceText(st, box, m.x, m.y);
    const float leading = std::min(placed.h, kTextLeading * st.size);
    return {placed.x, placed.y + leading, placed.w, placed.h - leading};
}

void Renderer::DrawText(std::string_view text, const TextStyle& style, const Rect& box, Color c) {
    if (text.empty()) return;
    const TextStyle st = FittedStyle(text, style, box);
    int px = PixelSize(st.size, _viewScale);
    int wrapPx = st.wrap ? int(std::max(1.0f, box.w * _viewScale)) : 0;
    const TextKey key{std::string(text), px, st.bold, wrapPx};
    if (_impl->makeLimit && madeThisFrame() >= _impl->makeLimit && !_impl->text.Has(key)) {
        _impl->leftOver = true;
        return;
    }
    const TextEntry* entry = _impl->text.Texture(_sdl, key, st.align);
    if (!entry) return;
    Rect placed = PlaceText(st, box, entry->w / _viewScale, entry->h / _viewScale);
    float x = placed.x, y = placed.y;
    // Snap to whole pixels so glyphs stay sharp.
    const Affine& t = _transforms.back();
    if (t.b == 0 && t.c == 0) {
        Vec2 p = t.Apply({x, y});
        Vec2 snapped{std::round(p.x), std::round(p.y)};
        x += (snapped.x - p.x) / t.a;
        y += (snapped.y - p.y) / t.d;
    }
    Quad({x, y, placed.w, placed.h}, c, entry->texture, {0, 0}, {1, 1});
}

std::vector<std::uint32_t> Renderer::ReadPixels(int& width, int& height) const {
    width = height = 0;
    SDL_GetRendererOutputSize(_sdl, &width, &height);
    std::vector<std::uint32_t> pixels(std::size_t(std::max(0, width)) * std::size_t(std::max(0, height)));
    if (pixels.empty() ||
        SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        pixels.clear();
    return pixels;
}

void Renderer::TrimCaches() {
    const std::int64_t now = Time::frameCount();
    _impl->layers.Trim(now);
    _impl->text.Trim(now);
}

}  // namespace qb
