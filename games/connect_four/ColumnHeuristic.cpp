#include "games/connect_four/ColumnHeuristic.h"

#include <cstdlib>
#include <limits>

#include "platform/core/Random.h"

namespace qb::connect_four {
namespace {

// A run stops growing here, so even the sum of all eight half-runs of a cell stays inside 64 bits.
constexpr std::int64_t kRunLimit = std::numeric_limits<std::int64_t>::max() / 100;

// Walks from [x, y] in one direction. Own pieces extend a non-negative run (v * 10 + 10), Blue pieces a
// non-positive one (v * 10 - 10); anything else ends the run, except downwards, where it is stepped over.
std::int64_t Run(const Field& field, int x, int y, int dx, int dy, Piece pieceType, bool stepOverOthers) {
    std::int64_t value = 0;
    for (int cx = x + dx, cy = y + dy; field.Contains(cx, cy); cx += dx, cy += dy) {
        const Piece piece = field.Get(cx, cy);
        if (piece == pieceType) {
            if (value < 0) break;
            if (value < kRunLimit) value = value * 10 + 10;  // saturate rather than overflow on huge fields
        } else if (piece == Piece::Blue) {
            if (value > 0) break;
            if (value > -kRunLimit) value = value * 10 - 10;
        } else if (!stepOverOthers) {
            break;
        }
    }
    return value;
}

std::int64_t Magnitude(std::int64_t v) {
    return v < 0 ? -v : v;
}

// Opposite halves: the stronger one counts (the second one on a tie); same sign: their sum.
std::int64_t Axis(std::int64_t first, std::int64_t second) {
    if ((first > 0 && second < 0) || (first < 0 && second > 0)) {
        return Magnitude(first) > Magnitude(second) ? first : second;
    }
    return first + second;
}

}  // namespace

std::int64_t ColumnHeuristic::GetScoreInPoint(const Field& field, int x, int y, Piece pieceType) {
    const std::int64_t down = Run(field, x, y, 0, 1, pieceType, true);
    const std::int64_t right = Run(field, x, y, 1, 0, pieceType, false);
    const std::int64_t left = Run(field, x, y, -1, 0, pieceType, false);
    const std::int64_t upRight = Run(field, x, y, 1, -1, pieceType, false);
    const std::int64_t downLeft = Run(field, x, y, -1, 1, pieceType, false);
    const std::int64_t downRight = Run(field, x, y, 1, 1, pieceType, false);
    const std::int64_t upLeft = Run(field, x, y, -1, -1, pieceType, false);

    const std::int64_t axes[] = {Axis(left, right), down, Axis(upLeft, downRight), Axis(downLeft, upRight)};
    std::int64_t positive = 0;
    std::int64_t negative = 0;
    for (std::int64_t value : axes) {
        if (value > 0) positive += value;
        if (value < 0) negative += value;
    }
    return positive > -negative ? positive : negative;
}

std::int64_t ColumnHeuristic::ColumnScore(const Field& field, int column, Piece pieceType) {
    const int row = field.LandingRow(column);
    return row < 0 ? 0 : GetScoreInPoint(field, column, row, pieceType);
}

int ColumnHeuristic::GetRowHighScore(const Field& field, Piece pieceType) {
    int best = -1;
    std::int64_t bestScore = 0;
    for (int column = 0; column < field.numColumns(); ++column) {
        if (field.IsColumnFull(column)) continue;
        const std::int64_t score = ColumnScore(field, column, pieceType);
        if (best < 0 || Magnitude(score) > Magnitude(bestScore)) {
            best = column;
            bestScore = score;
        } else if (score == bestScore && Random::Range(0, 2) == 0) {
            best = column;
        }
    }
    return best;
}

}  // namespace qb::connect_four
