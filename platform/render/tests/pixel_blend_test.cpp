// The vector row loops must give exactly the pixels of the one-at-a-time forms, tails and all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/render/PixelBlend.h"

namespace qb {
namespace {

std::vector<std::uint32_t> RandomPixels(std::mt19937& rng, int n) {
    std::vector<std::uint32_t> v(static_cast<std::size_t>(n));
    for (auto& p : v) {
        p = rng();
        // Plenty of the alphas that take the blitter's shortcuts.
        switch (rng() % 4) {
            case 0:
                p &= 0x00ffffffu;
                break;
            case 1:
                p |= 0xff000000u;
                break;
            default:
                break;
        }
    }
    return v;
}

TEST(PixelBlend, VectorRowsMatchTheScalarForm) {
    std::mt19937 rng(11);
    const unsigned tints[][4] = {{255, 255, 255, 255}, {255, 255, 255, 0}, {0, 0, 0, 128},
                                 {12, 200, 99, 1},     {255, 128, 7, 254}, {37, 37, 37, 37},
                                 {255, 255, 255, 153}};
    for (int n : {0, 1, 3, 4, 5, 17, 1031}) {
        const auto source = RandomPixels(rng, n), under = RandomPixels(rng, n);
        for (const auto& t : tints) {
            auto fast = under, plain = under;
            pixels::BlendTinted(fast.data(), source.data(), n, t[0], t[1], t[2], t[3]);
            pixels::BlendTintedScalar(plain.data(), source.data(), n, t[0], t[1], t[2], t[3]);
            EXPECT_EQ(fast, plain) << "tinted copy, n " << n << ", alpha " << t[3];
            fast = plain = under;
            pixels::BlendFill(fast.data(), n, t[0], t[1], t[2], t[3]);
            pixels::BlendFillScalar(plain.data(), n, t[0], t[1], t[2], t[3]);
            EXPECT_EQ(fast, plain) << "fill, n " << n << ", alpha " << t[3];
        }
    }
}

TEST(PixelBlend, ClearTexelsLeaveThePixelAndOpaqueOnesReplaceIt) {
    std::uint32_t under[2] = {0xff123456u, 0x80808080u};
    const std::uint32_t source[2] = {0x00ffffffu, 0xff204060u};
    pixels::BlendTinted(under, source, 2, 255, 255, 255, 255);
    EXPECT_EQ(under[0], 0xff123456u);
    EXPECT_EQ(under[1], 0xff204060u);
}

TEST(PixelBlend, UntintedBlendIsSdlsOwn) {
    // SDL's blitter on this machine is one whose arithmetic is known here; otherwise untinted copies would
    // quietly stay with SDL, correct but slow.
    ASSERT_TRUE(pixels::UntintedKnown());
    std::mt19937 rng(5);
    const int w = 257, h = 9;
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(from && to);
    const auto source = RandomPixels(rng, w * h), under = RandomPixels(rng, w * h);
    std::copy(source.begin(), source.end(), static_cast<std::uint32_t*>(from->pixels));
    std::copy(under.begin(), under.end(), static_cast<std::uint32_t*>(to->pixels));
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(from, nullptr, to, nullptr), 0);
    auto ours = under;
    ASSERT_TRUE(pixels::BlendUntinted(ours.data(), source.data(), w * h));
    const auto* sdl = static_cast<const std::uint32_t*>(to->pixels);
    EXPECT_TRUE(std::equal(ours.begin(), ours.end(), sdl));
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
}

}  // namespace
}  // namespace qb
