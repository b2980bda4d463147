#include "games/ludo/ui/LudoLayout.h"

#include <algorithm>

#include "games/ludo/LudoSetup.h"

namespace qb::ludo {

LudoLayout LudoLayout::Compute(Vec2 canvas, float safeTop, float safeBottom) {
    LudoLayout out;
    out.beside = canvas.x > canvas.y * 1.05f;
    const float top = safeTop + kTopBarHeight + (out.beside ? 0 : kStatusHeight);
    const float bottom = canvas.y - safeBottom - kBannerReserve;
    const float availH = std::max(100.0f, bottom - top);
    const float availW = canvas.x - 2 * kMargin;
    float side = out.beside ? std::min(availH, availW / (1 + 2 * kDieZone))
                            : std::min(availW, availH / (1 + 2 * kDieZone));
    // Squat and very tall screens show a little more around the board.
    if (CameraSize(canvas.y / std::max(1.0f, canvas.x)) == 9) side *= 0.96f;
    out.board = {(canvas.x - side) / 2, top + (availH - side) / 2, side, side};
    if (out.beside) {
        const float w = std::max(200.0f, canvas.x / 2 - 2 * kTopBarHeight);
        out.status = {(canvas.x - w) / 2, safeTop, w, kTopBarHeight};
    } else {
        out.status = {kMargin, safeTop + kTopBarHeight, availW, kStatusHeight};
    }
    return out;
}

}  // namespace qb::ludo
