/*
 * Draws lists of untextured triangles with integer edge functions. WhiteTrianglesDrawable has to
 * accept a list first, since DrawWhiteTriangles reads vertices in threes and multiplies
 * coordinates as int. The list is walked one triangle behind: two neighbours that form an upright
 * rectangle of one colour go to Rectangle, the others to Triangle. There Bound narrows a row to
 * its covered run, which is filled at once when the corners share a colour and stepped through
 * with Channel when they do not.
 */
#include "platform/render/TriangleRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/render/PixelBlend.h"

namespace qb::pixels {
namespace {

// Doubled, a coordinate reaches 8192 and a difference 16384, so a product is at most 2^28 and
// Cross at most 2^29, which fits an int.
constexpr float kMaxCoordinate = 4096;  // pixels

// In half pixels: pixel corners are even and pixel centres odd, so a centre is exact in integers.
struct Point {
    int x, y;
};

// Twice the signed area of a, b and c, positive when they run clockwise on a screen whose y grows
// downwards: (0,0), (2,0), (0,2) give 2 * 2 - 0 * 0 = 4.
int Cross(Point a, Point b, int cx, int cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Whether the edge from a to b owns the centres lying exactly on it. Clockwise, a top edge runs
// right and a left edge runs up; the other winding reverses both. Two triangles that share an edge
// thus paint those pixels once, which matters when they are translucent.
bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The pitch counts bytes and may exceed four times the width, so the offset is added before the
// cast.
std::uint32_t* Row(SDL_Surface& t, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(t.pixels) + std::ptrdiff_t(y) * t.pitch);
}

// The first x in [0, limit) from which on (step > 0) or up to which (step < 0) value + step * x >= 0.
void Bound(long long value, long long step, int limit, int& lo, int& hi) {
    // The value is the same along the whole row, so the edge either rules the row out, marked by
    // hi = -1, or sets no bound.
    if (step == 0) {
        if (value < 0) hi = -1;
        return;
    }
    if (step > 0) {
        // x >= ceil(-value / step)
        const long long need = -value;
        // Adding step - 1 rounds up: value -5 and step 2 give (5 + 1) / 2 = 3, and -5 + 2 * 3 = 1
        // is the first sum not below zero.
        const long long first = need <= 0 ? 0 : (need + step - 1) / step;
        lo = int(std::max<long long>(lo, std::min<long long>(first, limit)));
    } else {
        // x <= floor(value / -step)
        if (value < 0) {
            hi = -1;
            return;
        }
        // Value 7 and step -2 give 3: 7 - 6 is still 1, while one pixel further it is -1.
        const long long last = value / -step;
        hi = int(std::min<long long>(hi, last));
    }
}

// floor(value / area) along a run where value grows by `step` a pixel and stays non-negative.
struct Channel {
    // Together q * area + r is the exact value, with r kept from 0 to area - 1, so no rounding
    // error builds up along a run.
    long long q = 0, r = 0, stepQ = 0, stepR = 0;
    void Start(long long value, long long step, long long area) {
        q = value / area;
        r = value % area;
        stepQ = step / area;
        stepR = step % area;
        // Division cuts towards zero, so a falling value leaves a negative remainder. A step of -7
        // over an area of 5 gives -1 and -2, turned here into -2 and 3, and Step then needs to
        // carry in one direction only.
        if (stepR < 0) {
            stepR += area;
            --stepQ;
        }
    }
    void Step(long long area) {
        q += stepQ;
        r += stepR;
        // Both r and stepR are below area, so their sum is below twice the area and one
        // subtraction is enough.
        if (r >= area) {
            r -= area;
            ++q;
        }
    }
};

void Triangle(SDL_Surface& t, const SDL_Rect& clip, Point d0, Point d1, Point d2, SDL_Color c0, SDL_Color c1,
              SDL_Color c2) {
    int area = Cross(d0, d1, d2.x, d2.y);
    // Corners on one line cover nothing, and a zero area would be a divisor in Channel.
    if (area == 0) return;
    const bool uniform = SameColour(c0, c1) && SameColour(c1, c2);
    const bool opaque = c0.a == 255 && c1.a == 255 && c2.a == 255;
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    // Back to whole pixels. Corners from x 2 to 6 give column 1 and width 2, whose centres 3 and 5
    // both lie between them.
    SDL_Rect rect{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    const SDL_Rect whole{0, 0, t.w, t.h};
    if (!SDL_IntersectRect(&rect, &whole, &rect) || !SDL_IntersectRect(&rect, &clip, &rect)) return;
    const bool clockwise = area > 0;
    area = std::abs(area);
    // One pixel is two half pixels, hence the doubling: these are the changes of the edge
    // functions for a step right, and the next three for a step down.
    int d2d1y = (d1.y - d2.y) << 1, d0d2y = (d2.y - d0.y) << 1, d1d0y = (d0.y - d1.y) << 1;
    int d1d2x = (d2.x - d1.x) << 1, d2d0x = (d0.x - d2.x) << 1, d0d1x = (d1.x - d0.x) << 1;
    const int px = (rect.x << 1) + 1, py = (rect.y << 1) + 1;
    int w0Row = Cross(d1, d2, px, py), w1Row = Cross(d2, d0, px, py), w2Row = Cross(d0, d1, px, py);
    // Flipping the signs makes the inside non-negative for either winding, so the code below needs
    // no second form.
    if (!clockwise) {
        d2d1y = -d2d1y, d0d2y = -d0d2y, d1d0y = -d1d0y;
        d1d2x = -d1d2x, d2d0x = -d2d0x, d0d1x = -d0d1x;
        w0Row = -w0Row, w1Row = -w1Row, w2Row = -w2Row;
    }
    // An edge that does not own its centres is lowered by one, so a value of 0 fails the test and
    // 1 still passes. The bias decides coverage alone; the colour weights below are taken without
    // it.
    const int bias0 = TopLeft(d1, d2, clockwise) ? 0 : -1, bias1 = TopLeft(d2, d0, clockwise) ? 0 : -1,
              bias2 = TopLeft(d0, d1, clockwise) ? 0 : -1;
    for (int y = 0; y < rect.h; ++y, w0Row += d1d2x, w1Row += d2d0x, w2Row += d0d1x) {
        // The pixels of the row inside all three edges form one run.
        int lo = 0, hi = rect.w - 1;
        Bound(w0Row + bias0, d2d1y, rect.w, lo, hi);
        Bound(w1Row + bias1, d0d2y, rect.w, lo, hi);
        Bound(w2Row + bias2, d1d0y, rect.w, lo, hi);
        if (lo > hi) continue;
        std::uint32_t* row = Row(t, rect.y + y) + rect.x;
        if (uniform) {
            BlendFill(row + lo, hi - lo + 1, c0.r, c0.g, c0.b, c0.a);
            continue;
        }
        // Each channel is (w0 c0 + w1 c1 + w2 c2) / area, cut towards zero, with the w non-negative inside:
        // stepped along the run as quotient and remainder, which gives the very same values.
        const long long w0 = w0Row + (long long)d2d1y * lo, w1 = w1Row + (long long)d0d2y * lo,
                        w2 = w2Row + (long long)d1d0y * lo;
        Channel channels[4];
        const Uint8 SDL_Color::*parts[4] = {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b, &SDL_Color::a};
        for (int k = 0; k < 4; ++k)
            channels[k].Start(w0 * (c0.*parts[k]) + w1 * (c1.*parts[k]) + w2 * (c2.*parts[k]),
                              (long long)d2d1y * (c0.*parts[k]) + (long long)d0d2y * (c1.*parts[k]) +
                                  (long long)d1d0y * (c2.*parts[k]),
                              area);
        if (opaque) {
            // An opaque colour blended over anything is the colour itself.
            for (int x = lo; x <= hi; ++x) {
                // The three weights add up to area, so a quotient stays within 0 to 255 and the
                // shifted channels cannot overlap.
                row[x] = 0xff000000u | std::uint32_t(channels[0].q) << 16 |
                         std::uint32_t(channels[1].q) << 8 | std::uint32_t(channels[2].q);
                for (int k = 0; k < 3; ++k) channels[k].Step(area);
            }
            continue;
        }
        for (int x = lo; x <= hi; ++x) {
            BlendFillScalar(row + x, 1, unsigned(channels[0].q), unsigned(channels[1].q),
                            unsigned(channels[2].q), unsigned(channels[3].q));
            for (Channel& c : channels) c.Step(area);
        }
    }
}

// A rectangle the pairing found: SDL fills it as a blended rectangle of whole pixels, cut towards zero.
void Rectangle(SDL_Surface& t, const SDL_Rect& clip, float x, float y, float w, float h, SDL_Color c) {
    // At x 10.7 a width of 4.6 fills columns 10 to 13, and a width of 0.6 still fills one.
    SDL_Rect rect{int(x), int(y), std::max(int(w), 1), std::max(int(h), 1)};
    if (!SDL_IntersectRect(&rect, &clip, &rect)) return;
    for (int row = rect.y; row < rect.y + rect.h; ++row)
        BlendFill(Row(t, row) + rect.x, rect.w, c.r, c.g, c.b, c.a);
}

}  // namespace

bool WhiteTrianglesDrawable(std::span<const SDL_Vertex> v) {
    if (v.empty() || v.size() % 3 != 0) return false;
    const SDL_FPoint uv = v.front().tex_coord;
    if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return false;
    // Far-off corners would overflow the edge functions' integers, where SDL's own arithmetic wraps.
    return std::all_of(v.begin(), v.end(), [&](const SDL_Vertex& x) {
        return x.tex_coord.x == uv.x && x.tex_coord.y == uv.y && std::fabs(x.position.x) <= kMaxCoordinate &&
               std::fabs(x.position.y) <= kMaxCoordinate;
    });
}

void DrawWhiteTriangles(SDL_Surface& t, const SDL_Rect& clip, std::span<const SDL_Vertex> v) {
    const int n = int(v.size());
    // The triangle read but not yet drawn, as vertex indices; -1 in front means that none is
    // waiting.
    int prev[3] = {-1, -1, -1};
    auto same = [&](int a, int b) {
        return v[a].position.x == v[b].position.x && v[a].position.y == v[b].position.y &&
               v[a].tex_coord.x == v[b].tex_coord.x && v[a].tex_coord.y == v[b].tex_coord.y &&
               SameColour(v[a].color, v[b].color);
    };
    // A vertex equal to one of the last triangle's is taken as that one.
    auto remap = [&](int k) {
        if (prev[0] == -1) return k;
        for (int p : prev)
            if (same(p, k)) return p;
        return k;
    };
    auto at = [&](int k) { return Point{int(v[k].position.x) << 1, int(v[k].position.y) << 1}; };
    auto triangle = [&](const int(&k)[3]) {
        Triangle(t, clip, at(k[0]), at(k[1]), at(k[2]), v[k[0]].color, v[k[1]].color, v[k[2]].color);
    };
    for (int i = 0; i < n; i += 3) {
        const int k0 = remap(i), k1 = remap(i + 1), k2 = remap(i + 2);
        if (prev[0] == -1) {
            prev[0] = k0, prev[1] = k1, prev[2] = k2;
            continue;
        }
        int shared = 0;
        // For corners a b d, a d e the second triangle is remapped from 3 4 5 to 0 2 5, so two
        // indices are shared.
        for (int p : prev) shared += (p == k0 || p == k1 || p == k2);
        bool quad = shared == 2;
        int A = -1, B = -1, C = -1, C2 = -1;
        if (quad) {
            const float x0 = v[k0].position.x, y0 = v[k0].position.y, x1 = v[k1].position.x,
                        y1 = v[k1].position.y, x2 = v[k2].position.x, y2 = v[k2].position.y;
            // A becomes the top left corner and B the bottom right one; C and C2 are the remaining
            // corners of the new and the waiting triangle. In 0 1 2 and 0 2 5 that makes A 0, B 2,
            // C 5 and C2 1.
            if (x0 <= x1 && y0 <= y1)
                A = (x0 <= x2 && y0 <= y2) ? k0 : k2;
            else
                A = (x1 <= x2 && y1 <= y2) ? k1 : k2;
            if (x0 >= x1 && y0 >= y1)
                B = (x0 >= x2 && y0 >= y2) ? k0 : k2;
            else
                B = (x1 >= x2 && y1 >= y2) ? k1 : k2;
            C = (k0 != A && k0 != B) ? k0 : (k1 != A && k1 != B) ? k1 : k2;
            C2 = (prev[0] != A && prev[0] != B)   ? prev[0]
                 : (prev[1] != A && prev[1] != B) ? prev[1]
                                                  : prev[2];
            const float ax = v[A].position.x, ay = v[A].position.y, bx = v[B].position.x,
                        by = v[B].position.y;
            auto rectangular = [&](int k) {
                const float cx = v[k].position.x, cy = v[k].position.y;
                return (ax == cx && by == cy) || (ay == cy && bx == cx);
            };
            quad = rectangular(C) && rectangular(C2) && SameColour(v[A].color, v[B].color) &&
                   SameColour(v[A].color, v[C].color) && SameColour(v[A].color, v[C2].color);
        }
        if (quad) {
            const float x = v[A].position.x, y = v[A].position.y;
            const float w = v[B].position.x - x, h = v[B].position.y - y;
            if (w != 0.0f && h != 0.0f) Rectangle(t, clip, x, y, w, h, v[k0].color);
            // Both triangles are used up, even when a rectangle of no width or height drew
            // nothing.
            prev[0] = -1;
        } else {
            // The waiting triangle is drawn and the new one waits in its place, as it may still
            // pair with the next. This keeps the list's order.
            triangle(prev);
            prev[0] = k0, prev[1] = k1, prev[2] = k2;
        }
    }
    if (prev[0] != -1) triangle(prev);
}

}  // namespace qb::pixels
