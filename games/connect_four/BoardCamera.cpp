/*
 * Converts between screen pixels and board units and finds the column under a held piece. Screen y
 * grows downwards and board y upwards, so both conversions flip its sign. The scale depends on the
 * viewport's height alone.
 */
#include "games/connect_four/BoardCamera.h"

#include <algorithm>
#include <cmath>

namespace qb::connect_four {

// Columns lie at x = 0, 1, 2 and rows at y = 0, -1, -2 onwards. For 7 columns and 6 rows the
// centre is (3, -2.5) and the half height 8, so 800 pixels give 50 per unit.
BoardCamera::BoardCamera(int numColumns, int numRows)
    : _halfHeight(static_cast<float>(numRows) + 2.0f),
      _centre{static_cast<float>(numColumns - 1) / 2.0f, -static_cast<float>(numRows - 1) / 2.0f} {}

float BoardCamera::PixelsPerUnit(float viewportHeight) const {
    return viewportHeight / (2.0f * _halfHeight);
}

BoardPoint BoardCamera::ScreenToBoard(float screenX, float screenY, float viewportWidth,
                                      float viewportHeight) const {
    const float ppu = PixelsPerUnit(viewportHeight);
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(ppu > 0.0f)) return _centre;
    return {_centre.x + (screenX - viewportWidth / 2.0f) / ppu,
            _centre.y - (screenY - viewportHeight / 2.0f) / ppu};
}

BoardPoint BoardCamera::BoardToScreen(BoardPoint point, float viewportWidth, float viewportHeight) const {
    const float ppu = PixelsPerUnit(viewportHeight);
    return {viewportWidth / 2.0f + (point.x - _centre.x) * ppu,
            viewportHeight / 2.0f - (point.y - _centre.y) * ppu};
}

float BoardCamera::HeldPieceX(float boardX, int numColumns) {
    // std::clamp would pass NaN through, and converting that to int is undefined.
    if (std::isnan(boardX)) return 0.0f;
    return std::clamp(boardX, 0.0f, static_cast<float>(std::max(0, numColumns - 1)));
}

float BoardCamera::RoundHalfToEven(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;
    if (fraction > 0.5f) return lower + 1.0f;
    if (fraction < 0.5f) return lower;
    // Only exact halves get here: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int BoardCamera::ColumnForBoardX(float boardX, int numColumns) {
    // Clamping first keeps the column on the board: with 7 columns, 9.2 becomes 6.
    return static_cast<int>(RoundHalfToEven(HeldPieceX(boardX, numColumns)));
}

}  // namespace qb::connect_four
