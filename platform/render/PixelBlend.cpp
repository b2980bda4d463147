#include "platform/render/PixelBlend.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QB_PIXELS_AVX2 1
#endif

namespace qb::pixels {
namespace {

inline unsigned Mul(unsigned a, unsigned b) {
    return a * b / 255;
}

// One pixel of a blended fill: the colour premultiplied by its alpha, plus what shows through.
inline std::uint32_t FillPixel(std::uint32_t q, unsigned pr, unsigned pg, unsigned pb, unsigned a) {
    const unsigned inv = 255 - a;
    return ((Mul(inv, q >> 24) + a) << 24) | ((Mul(inv, (q >> 16) & 255) + pr) << 16) |
           ((Mul(inv, (q >> 8) & 255) + pg) << 8) | (Mul(inv, q & 255) + pb);
}

// One pixel of a tinted copy. With no branch on the alpha: a clear texel leaves q as it is and an opaque one
// replaces it, the same results the blitter gets by skipping those two cases.
inline std::uint32_t TintedPixel(std::uint32_t p, std::uint32_t q, unsigned mr, unsigned mg, unsigned mb,
                                 unsigned ma) {
    const unsigned sa = Mul(p >> 24, ma), inv = 255 - sa;
    const unsigned sr = Mul(Mul((p >> 16) & 255, mr), sa), sg = Mul(Mul((p >> 8) & 255, mg), sa),
                   sb = Mul(Mul(p & 255, mb), sa);
    return ((sa + Mul(inv, q >> 24)) << 24) | ((sr + Mul(inv, (q >> 16) & 255)) << 16) |
           ((sg + Mul(inv, (q >> 8) & 255)) << 8) | (sb + Mul(inv, q & 255));
}

#if defined(__SSE2__)
// x / 255 truncated, exact for every product of two bytes.
inline __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// Each pixel's alpha lane copied into its four lanes (two pixels of four 16-bit lanes).
inline __m128i SpreadAlpha(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

#if QB_PIXELS_AVX2
// The same steps eight pixels at a time, on processors that have the wider registers (checked once).
__attribute__((target("avx2"))) inline __m256i Div255x8(__m256i x) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

__attribute__((target("avx2"))) int BlendFillAvx2(std::uint32_t* dst, int n, unsigned pr, unsigned pg,
                                                  unsigned pb, unsigned a) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i inv = _mm256_set1_epi16(short(255 - a));
    const __m256i add = _mm256_setr_epi16(short(pb), short(pg), short(pr), short(a), short(pb), short(pg),
                                          short(pr), short(a), short(pb), short(pg), short(pr), short(a),
                                          short(pb), short(pg), short(pr), short(a));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i lo =
            _mm256_add_epi16(Div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(q, zero), inv)), add);
        const __m256i hi =
            _mm256_add_epi16(Div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(q, zero), inv)), add);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

__attribute__((target("avx2"))) inline __m256i TintedLanes(__m256i p, __m256i q, __m256i tint, __m256i full) {
    // The alpha lane is premultiplied by 255, which keeps it as it is.
    const __m256i colourLanes = _mm256_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0);
    const __m256i alphaLane = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    const __m256i s = Div255x8(_mm256_mullo_epi16(p, tint));
    const __m256i sa =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i premultiplier = _mm256_or_si256(_mm256_and_si256(sa, colourLanes), alphaLane);
    const __m256i premultiplied = Div255x8(_mm256_mullo_epi16(s, premultiplier));
    return _mm256_add_epi16(premultiplied, Div255x8(_mm256_mullo_epi16(q, _mm256_sub_epi16(full, sa))));
}

__attribute__((target("avx2"))) int BlendTintedAvx2(std::uint32_t* dst, const std::uint32_t* src, int n,
                                                    unsigned mr, unsigned mg, unsigned mb, unsigned ma) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i tint = _mm256_setr_epi16(short(mb), short(mg), short(mr), short(ma), short(mb), short(mg),
                                           short(mr), short(ma), short(mb), short(mg), short(mr), short(ma),
                                           short(mb), short(mg), short(mr), short(ma));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(p, 24), zero)) == -1) continue;
        const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i lo =
            TintedLanes(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(q, zero), tint, full);
        const __m256i hi =
            TintedLanes(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(q, zero), tint, full);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

void BlendFillScalar(std::uint32_t* dst, int n, unsigned r, unsigned g, unsigned b, unsigned a) {
    const unsigned pr = Mul(r, a), pg = Mul(g, a), pb = Mul(b, a);
    for (int i = 0; i < n; ++i) dst[i] = FillPixel(dst[i], pr, pg, pb, a);
}

void BlendTintedScalar(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned mr, unsigned mg,
                       unsigned mb, unsigned ma) {
    for (int i = 0; i < n; ++i) dst[i] = TintedPixel(src[i], dst[i], mr, mg, mb, ma);
}

void BlendFill(std::uint32_t* dst, int n, unsigned r, unsigned g, unsigned b, unsigned a) {
    const unsigned pr = Mul(r, a), pg = Mul(g, a), pb = Mul(b, a);
    int i = 0;
#if QB_PIXELS_AVX2
    if (HasAvx2()) i = BlendFillAvx2(dst, n, pr, pg, pb, a);
#endif
#if defined(__SSE2__)
    // Lanes in memory order: blue, green, red, alpha.
    const __m128i zero = _mm_setzero_si128();
    const __m128i inv = _mm_set1_epi16(short(255 - a));
    const __m128i add =
        _mm_setr_epi16(short(pb), short(pg), short(pr), short(a), short(pb), short(pg), short(pr), short(a));
    for (; i + 4 <= n; i += 4) {
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(q, zero), inv)), add);
        const __m128i hi = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(q, zero), inv)), add);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) dst[i] = FillPixel(dst[i], pr, pg, pb, a);
}

void BlendTinted(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned mr, unsigned mg, unsigned mb,
                 unsigned ma) {
    int i = 0;
#if QB_PIXELS_AVX2
    if (HasAvx2()) i = BlendTintedAvx2(dst, src, n, mr, mg, mb, ma);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i tint = _mm_setr_epi16(short(mb), short(mg), short(mr), short(ma), short(mb), short(mg),
                                        short(mr), short(ma));
    // The alpha lane is premultiplied by 255, which keeps it as it is.
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    auto blend = [&](__m128i p, __m128i q) {
        const __m128i s = Div255(_mm_mullo_epi16(p, tint));
        const __m128i sa = SpreadAlpha(s);
        const __m128i premultiplier = _mm_or_si128(_mm_and_si128(sa, colourLanes), alphaLane);
        const __m128i premultiplied = Div255(_mm_mullo_epi16(s, premultiplier));
        return _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(q, _mm_sub_epi16(full, sa))));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // A run of clear texels leaves the pixels as they are.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), zero)) == 0xffff) continue;
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blend(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) dst[i] = TintedPixel(src[i], dst[i], mr, mg, mb, ma);
}

void CopyCovered(std::uint32_t* dst, const std::uint32_t* src, int n) {
    for (int i = 0; i < n; ++i)
        if (src[i] >> 24) dst[i] = src[i];
}

namespace {
// SDL blends an untinted texture into ARGB pixels with one of two pieces of arithmetic, chosen when it is
// built and by the processor: the 64-bit vector one takes each channel's share in 16-bit lanes, both shifted
// down by 8 and summed with saturation; the plain one moves the pixel towards the texel, two channels packed
// in one word. A clear texel leaves the pixel, an opaque one replaces it, in both.
enum class Untinted { Unknown, Lanes, Packed };

inline std::uint32_t UntintedLanes(std::uint32_t s, std::uint32_t d) {
    const unsigned a = s >> 24, inv = a ^ 0xFF;
    auto lane = [&](int shift, unsigned k) {
        const unsigned v = ((((s >> shift) & 255) * k) >> 8) + ((((d >> shift) & 255) * inv) >> 8);
        return std::uint32_t(v > 255 ? 255 : v) << shift;
    };
    return lane(24, 255) | lane(16, a) | lane(8, a) | lane(0, a);
}

inline std::uint32_t UntintedPacked(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    std::uint32_t da = d >> 24;
    const std::uint32_t s1 = s & 0xff00ff;
    std::uint32_t d1 = d & 0xff00ff;
    d1 = (d1 + ((s1 - d1) * a >> 8)) & 0xff00ff;
    const std::uint32_t sg = s & 0xff00;
    std::uint32_t dg = d & 0xff00;
    dg = (dg + ((sg - dg) * a >> 8)) & 0xff00;
    da = a + (da * (a ^ 0xFF) >> 8);
    return d1 | dg | (da << 24);
}

template <std::uint32_t (*Blend)(std::uint32_t, std::uint32_t)>
void BlendRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t s = src[i], a = s >> 24;
        if (a == 255)
            dst[i] = s;
        else if (a)
            dst[i] = Blend(s, dst[i]);
    }
}

// Which of the two SDL uses here, found by letting it blend a table of texels and pixels once.
Untinted FindUntinted() {
    constexpr int kWidth = 256, kHeight = 64;
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    Untinted found = Untinted::Unknown;
    if (from && to) {
        auto* s = static_cast<std::uint32_t*>(from->pixels);
        auto* d = static_cast<std::uint32_t*>(to->pixels);
        std::uint32_t seed = 12345;
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Every alpha in each row, against pixels of every kind, the extremes among them.
                const std::uint32_t colour = y == 0 ? 0xffffffu : y == 1 ? 0 : next() & 0xffffff;
                s[y * kWidth + x] = std::uint32_t(x) << 24 | colour;
                d[y * kWidth + x] = y == 2 ? 0xffffffffu : y == 3 ? 0 : next();
            }
        std::vector<std::uint32_t> lanes(d, d + kWidth * kHeight), packed = lanes;
        BlendRow<UntintedLanes>(lanes.data(), s, kWidth * kHeight);
        BlendRow<UntintedPacked>(packed.data(), s, kWidth * kHeight);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        if (SDL_BlitSurface(from, nullptr, to, nullptr) == 0) {
            if (std::equal(lanes.begin(), lanes.end(), d))
                found = Untinted::Lanes;
            else if (std::equal(packed.begin(), packed.end(), d))
                found = Untinted::Packed;
        }
    }
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    return found;
}

Untinted UntintedKind() {
    static const Untinted kind = FindUntinted();
    return kind;
}
}  // namespace

bool UntintedKnown() {
    return UntintedKind() != Untinted::Unknown;
}

bool BlendUntinted(std::uint32_t* dst, const std::uint32_t* src, int n) {
    switch (UntintedKind()) {
        case Untinted::Lanes:
            BlendRow<UntintedLanes>(dst, src, n);
            return true;
        case Untinted::Packed:
            BlendRow<UntintedPacked>(dst, src, n);
            return true;
        default:
            return false;
    }
}

}  // namespace qb::pixels
