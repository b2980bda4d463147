#pragma once
// Colours as a dichromat sees them, and how far apart two colours look, for the palette test.
//
// Simulation (written from the papers' descriptions): linear sRGB to cone space (the sRGB-to-XYZ matrix, then
// Hunt-Pointer-Estevez normalised to D65); the missing cone's signal is replaced by the one that puts the
// colour on the plane of colours the dichromat shares with normal vision, and the result goes back to sRGB.
// - protanopia and deuteranopia: one plane through black, white and the blue primary (Viénot, Brettel and
//   Mollon 1999, whose single plane also holds yellow);
// - tritanopia: two half-planes through white (Brettel, Viénot and Mollon 1997), one through the red primary
//   and one through cyan, standing in for the 660 nm and 485 nm anchors; the side is chosen by whether the
//   colour's L:M ratio lies above or below white's.
// Difference: CIEDE2000 between CIELAB colours (D65 white), as described by Sharma, Wu and Dalal (2005).
#include "platform/core/Geometry.h"

namespace qb::style::testing {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
const char* VisionName(Vision vision);

struct Lab {
    double L = 0, a = 0, b = 0;
};

Color Simulate(Color srgb, Vision vision);
Lab ToLab(Color srgb);
double DeltaE2000(const Lab& x, const Lab& y);
// `top` at `alpha` over `under`, blended in sRGB as the renderer does.
Color Over(Color top, float alpha, Color under);

}  // namespace qb::style::testing
