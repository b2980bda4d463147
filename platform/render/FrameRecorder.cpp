#include "platform/render/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qb {

FrameRecorder::~FrameRecorder() {
    if (_kept) SDL_FreeSurface(_kept);
}

void FrameRecorder::MakeKept() {
    if (!_target.surface || (_kept && _kept->w == _target.surface->w && _kept->h == _target.surface->h))
        return;
    if (_kept) SDL_FreeSurface(_kept);
    DropKept();
    _kept = SDL_CreateRGBSurfaceWithFormat(0, _target.surface->w, _target.surface->h, 32,
                                           SDL_PIXELFORMAT_ARGB8888);
    // Written once now: the memory's first touch would otherwise fall in the frame that first keeps a
    // picture.
    if (_kept) std::memset(_kept->pixels, 0, std::size_t(_kept->pitch) * std::size_t(_kept->h));
}

void FrameRecorder::Begin() {
    ops.clear();
    vertices.clear();
    _recording = true;
}

bool FrameRecorder::End(SDL_Renderer* sdl) {
    _recording = false;
    Hash();
    const bool same = _lastValid && _prefix == _lastPrefix;
    if (!same) ReplayFrame(sdl, _lastValid);
    _prefix.swap(_lastPrefix);
    _callHash.swap(_lastCallHash);
    ops.swap(_lastOps);
    vertices.swap(_lastVertices);
    _touched.swap(_lastTouched);
    _lastTouchedMade = _touchedMade && !same;
    _touchedMade = false;
    _lastValid = true;
    SDL_RenderSetClipRect(sdl, nullptr);
    _target.clipped = false;
    ops.clear();
    vertices.clear();
    return !same;
}

void FrameRecorder::Discard() {
    _recording = false;
    ops.clear();
    vertices.clear();
}

void FrameRecorder::Record(SDL_Renderer* sdl, const DrawOp& op) {
    if (_recording) {
        ops.push_back(op);
        return;
    }
    _target.Replay(sdl, op, vertices);
    if (op.kind == DrawOp::Geometry) vertices.clear();
}

void FrameRecorder::Hash() {
    // Eight bytes at a time: the hash runs over every vertex of every frame.
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    auto mix = [](std::uint64_t& into, std::uint64_t w) {
        into ^= w;
        into *= 0xFF51AFD7ED558CCDull;
        into ^= into >> 32;
    };
    auto word = [&h, &mix](std::uint64_t w) { mix(h, w); };
    auto bytes = [&word](const void* data, std::size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            word(w);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, p + i, size - i);
        word(tail ^ (std::uint64_t(size) << 56));
    };
    // Each call's hash alone, and the hash of the calls up to it.
    _prefix.resize(ops.size());
    _callHash.resize(ops.size());
    std::uint64_t chain = h;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        h = 0x9E3779B97F4A7C15ull;
        word(std::uint64_t(op.kind) | std::uint64_t(op.r) << 8 | std::uint64_t(op.g) << 16 |
             std::uint64_t(op.b) << 24 | std::uint64_t(op.a) << 32 |
             std::uint64_t(std::uint8_t(op.blend)) << 40 | std::uint64_t(op.texel) << 48);
        word(_serials.Of(op.texture));
        bytes(&op.dst, sizeof op.dst);
        bytes(&op.src, sizeof op.src);
        if (op.kind == DrawOp::Geometry) {
            static_assert(sizeof(SDL_Vertex) == 20, "vertices are hashed as packed bytes");
            bytes(vertices.data() + op.first, op.count * sizeof(SDL_Vertex));
        }
        _callHash[i] = h;
        mix(chain, h);
        _prefix[i] = chain;
    }
}

void FrameRecorder::CopyPixels(SDL_Surface* from, SDL_Surface* to) {
    const std::size_t row = std::size_t(from->w) * 4;
    for (int y = 0; y < from->h; ++y)
        std::memcpy(static_cast<Uint8*>(to->pixels) + std::ptrdiff_t(y) * to->pitch,
                    static_cast<const Uint8*>(from->pixels) + std::ptrdiff_t(y) * from->pitch, row);
}

std::size_t FrameRecorder::CoveredCalls() const {
    // Runs of opaque, unclipped fills the target's full width, each starting at or above where the last one
    // ended (a gradient's bands): one that reaches from the top to the bottom hides every call before it.
    std::size_t hidden = 0, runStart = 0;
    bool inClip = false, inRun = false;
    int coveredTo = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        if (op.kind == DrawOp::Clip) inClip = true;
        if (op.kind == DrawOp::NoClip || op.kind == DrawOp::Clear) inClip = false;
        const bool band = op.kind == DrawOp::Fill && op.blend == SDL_BLENDMODE_NONE && !op.texel && !inClip &&
                          op.dst.x <= 0 && op.dst.x + op.dst.w >= float(_target.surface->w);
        if (!band) {
            inRun = false;
            continue;
        }
        const int top = int(std::ceil(op.dst.y)), bottom = int(std::floor(op.dst.y + op.dst.h));
        if (top <= 0) {
            inRun = true;
            runStart = i;
            coveredTo = bottom;
        } else if (inRun && top <= coveredTo) {
            coveredTo = std::max(coveredTo, bottom);
        } else {
            inRun = false;
            continue;
        }
        if (coveredTo >= _target.surface->h) hidden = runStart;
    }
    return hidden;
}

std::size_t FrameRecorder::KeepableLength(std::size_t from, std::size_t common) const {
    // Keeping the picture costs a copy of the whole target and pays when the calls before it cost more:
    // their pixels, and a fixed price per call.
    if (common <= from || common >= ops.size()) return 0;
    const double whole = double(_target.surface->w) * double(_target.surface->h);
    double work = 0;
    for (std::size_t i = from; i < common; ++i) {
        const DrawOp& op = ops[i];
        work += 1500;
        if (op.kind == DrawOp::Fill || op.kind == DrawOp::Copy || op.kind == DrawOp::Layer)
            work += double(op.dst.w) * double(op.dst.h);
        else if (op.kind == DrawOp::Clear)
            work += whole;
    }
    return work >= 2 * whole ? common : 0;
}

bool FrameRecorder::ChangedArea(SDL_Rect& area) {
    // The calls of this frame are matched in order with the last frame's alike calls: those at the start and
    // the end, and in between each call with the one at the same place or a few calls on (a piece drawn in a
    // new place adds or drops a call or two). The calls matched with none are the changes, and their pixels,
    // this frame's and the last's, the changed area. Every pixel outside it is touched by the same calls in
    // the same order in both frames, so it stays as it is. False when a clip or a clear changed, which would
    // move what every later call covers.
    constexpr std::size_t kLookAhead = 8;
    const std::size_t now = ops.size(), last = _lastOps.size();
    std::size_t head = 0;
    while (head < std::min(now, last) && _prefix[head] == _lastPrefix[head]) ++head;
    std::size_t tail = 0;
    while (tail < now - head && tail < last - head &&
           _callHash[now - 1 - tail] == _lastCallHash[last - 1 - tail])
        ++tail;
    _target.TouchedAreas(ops, vertices, _touched);
    _touchedMade = true;
    if (!_lastTouchedMade) _target.TouchedAreas(_lastOps, _lastVertices, _lastTouched);
    auto steers = [](const DrawOp& op) {
        return op.kind == DrawOp::Clear || op.kind == DrawOp::Clip || op.kind == DrawOp::NoClip;
    };
    area = {};
    std::size_t i = head, j = head;
    const std::size_t endNow = now - tail, endLast = last - tail;
    auto changedNow = [&](std::size_t k) {
        if (steers(ops[k])) return false;
        SDL_UnionRect(&area, &_touched[k], &area);
        return true;
    };
    auto changedLast = [&](std::size_t k) {
        if (steers(_lastOps[k])) return false;
        SDL_UnionRect(&area, &_lastTouched[k], &area);
        return true;
    };
    while (i < endNow && j < endLast) {
        if (_callHash[i] == _lastCallHash[j]) {
            ++i, ++j;
            continue;
        }
        // The nearest match a few calls on in either frame; the calls skipped to reach it are changes.
        std::size_t added = 0, dropped = 0;
        for (std::size_t k = 1; k <= kLookAhead && !added && !dropped; ++k) {
            if (i + k < endNow && _callHash[i + k] == _lastCallHash[j])
                added = k;
            else if (j + k < endLast && _callHash[i] == _lastCallHash[j + k])
                dropped = k;
        }
        if (!added && !dropped) added = dropped = 1;  // this call changed in place
        for (std::size_t k = 0; k < added; ++k)
            if (!changedNow(i++)) return false;
        for (std::size_t k = 0; k < dropped; ++k)
            if (!changedLast(j++)) return false;
    }
    for (; i < endNow; ++i)
        if (!changedNow(i)) return false;
    for (; j < endLast; ++j)
        if (!changedLast(j)) return false;
    return true;
}

bool FrameRecorder::RedrawChangedArea(SDL_Renderer* sdl, std::size_t hidden) {
    if (ops.empty() || _lastOps.empty() || _target.surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    SDL_Rect area;
    if (!ChangedArea(area)) return false;
    const SDL_Rect whole{0, 0, _target.surface->w, _target.surface->h};
    // Beyond this share of the target, the kept picture or a whole drawing costs no more.
    const auto tooLarge = [&whole](const SDL_Rect& r) {
        return 2 * std::int64_t(r.w) * std::int64_t(r.h) > std::int64_t(whole.w) * std::int64_t(whole.h);
    };
    // A call that reaches past the area's edge is drawn cut to it; those whose pixels a cut would move
    // (scaled copies) are taken into the area whole instead, until none is left.
    bool grew = area.w > 0 && area.h > 0;
    for (int round = 0; grew; ++round) {
        if (tooLarge(area) || round == 16) return false;
        grew = false;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const SDL_Rect& touched = _touched[i];
            SDL_Rect inside;
            if (!SDL_IntersectRect(&touched, &area, &inside)) continue;
            if (inside.w == touched.w && inside.h == touched.h) continue;
            if (ops[i].kind == DrawOp::Clear || _target.CutsExactly(ops[i], vertices)) continue;
            SDL_UnionRect(&area, &touched, &area);
            grew = true;
        }
    }
    if (area.w > 0 && area.h > 0 && !_target.ReplayWithin(sdl, ops, vertices, hidden, area, _touched))
        return false;     // drawn whole instead, over what it left
    _lastRedrawn = area;  // empty when what changed draws nothing
    return true;
}

void FrameRecorder::ReplayFrame(SDL_Renderer* sdl, bool targetKept) {
    const bool keeping = _target.surface && _target.shortcuts;
    if (!keeping) {
        DropKept();
    } else if (_kept && (_kept->w != _target.surface->w || _kept->h != _target.surface->h)) {
        SDL_FreeSurface(_kept);
        _kept = nullptr;
        DropKept();
    }
    // Calls under an opaque cover of the whole target (a full-screen panel) cannot show.
    const std::size_t hidden = keeping ? CoveredCalls() : 0;
    const bool onSurface = _lastOnSurface;
    _lastOnSurface = keeping;
    _lastRedrawn = _target.surface ? SDL_Rect{0, 0, _target.surface->w, _target.surface->h} : SDL_Rect{};
    if (keeping && targetKept && onSurface && RedrawChangedArea(sdl, hidden)) {
        _lastSkipped = 0;
        return;
    }
    std::size_t from = 0;
    if (hidden > 0) {
        _target.clipped = false;
        SDL_RenderSetClipRect(sdl, nullptr);
        from = hidden;
    }
    if (keeping && _kept && _keptAt > hidden && _keptAt <= ops.size() && _prefix[_keptAt - 1] == _keptHash) {
        SDL_RenderFlush(sdl);
        CopyPixels(_kept, _target.surface);
        // The clip in force after the kept calls.
        _target.clipped = false;
        for (std::size_t i = 0; i < _keptAt; ++i)
            if (ops[i].kind == DrawOp::Clip) {
                _target.clipped = true;
                _target.clip = ops[i].src;
            } else if (ops[i].kind == DrawOp::Clear || ops[i].kind == DrawOp::NoClip) {
                _target.clipped = false;
            }
        SDL_RenderSetClipRect(sdl, _target.clipped ? &_target.clip : nullptr);
        from = _keptAt;
    }
    _lastSkipped = from > hidden ? from : 0;
    // Where this frame first differs from the last: the picture up to there is likely the next frame's too.
    std::size_t common = 0;
    if (keeping && targetKept) {
        const std::size_t n = std::min(_prefix.size(), _lastPrefix.size());
        while (common < n && _prefix[common] == _lastPrefix[common]) ++common;
    }
    const std::size_t keepAt = keeping && targetKept ? KeepableLength(from, common) : 0;
    for (std::size_t i = from; i < ops.size(); ++i) {
        _target.Replay(sdl, ops[i], vertices);
        if (i + 1 != keepAt) continue;
        SDL_RenderFlush(sdl);
        if (!_kept) MakeKept();
        if (!_kept) continue;
        CopyPixels(_target.surface, _kept);
        _keptAt = keepAt;
        _keptHash = _prefix[keepAt - 1];
    }
}

}  // namespace qb
