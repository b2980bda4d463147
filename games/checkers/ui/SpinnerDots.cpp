/*
 * Draws twelve dots on a circle as wide as the node, with size and fade value rising from dot to
 * dot, from 0.15 at the first to 1 at the last.
 */
#include "games/checkers/ui/SpinnerDots.h"

#include <cmath>

#include "platform/render/Renderer.h"

namespace qb::checkers {

void SpinnerDots::Draw(Renderer& r) {
    constexpr int kDots = 12;
    const float radius = size.x / 2;
    for (int i = 0; i < kDots; ++i) {
        const float a = 2 * 3.14159265f * i / kDots;
        const float fade = 0.15f + 0.85f * i / (kDots - 1);
        r.FillCircle({std::cos(a) * radius, std::sin(a) * radius}, radius * 0.07f * (0.6f + 0.4f * fade),
                     Color::Hex(0xF2B705, fade));
    }
}

}  // namespace qb::checkers
