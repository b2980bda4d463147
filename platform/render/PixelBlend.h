#pragma once
// Row loops of the offscreen renderer's own blending, on ARGB8888 pixels. They do SDL's blitter arithmetic
// (products divided by 255 and truncated) exactly, so a frame looks the same whichever of the two drew it.
#include <cstdint>

namespace qb::pixels {

// A colour blended over `n` pixels, as SDL fills a rectangle in blend mode.
void BlendFill(std::uint32_t* dst, int n, unsigned r, unsigned g, unsigned b, unsigned a);
// Texels tinted by (mr, mg, mb, ma) and blended over `n` pixels, as SDL copies a modulated texture.
void BlendTinted(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned mr, unsigned mg, unsigned mb,
                 unsigned ma);
// The texels that are not clear replace the pixels under them.
void CopyCovered(std::uint32_t* dst, const std::uint32_t* src, int n);

// Texels blended over `n` pixels by their own alpha, untinted, as SDL's blitter does it on this machine
// (its arithmetic differs from the tinted copy's). False when that blitter's arithmetic is not one of those
// known here: the caller leaves such copies to SDL.
bool BlendUntinted(std::uint32_t* dst, const std::uint32_t* src, int n);
bool UntintedKnown();

// The plain one-pixel-at-a-time forms of the first two, kept to check the others against.
void BlendFillScalar(std::uint32_t* dst, int n, unsigned r, unsigned g, unsigned b, unsigned a);
void BlendTintedScalar(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned mr, unsigned mg,
                       unsigned mb, unsigned ma);

}  // namespace qb::pixels
