/*
 * Turns a pointer ray into a board square by testing the pieces first and the board plane second.
 * Each solid piece is passed through the disc test, the smallest ray distance wins, and only when
 * none is hit does the crossing with the plane at height 0 decide.
 */
#include "games/checkers/ui/BoardPicker.h"

#include <cmath>

#include "games/checkers/ui/BoardSpace.h"

namespace qb::checkers {

namespace {
// Where the ray enters the piece's disc, sampled at its top and halfway up; nothing when it misses.
std::optional<float> HitPiece(const Ray& ray, const PieceLook& piece) {
    std::optional<float> nearest;
    const float radius = BoardMesh::kPieceRadius * piece.scale;
    // A ray that passes beside the top disc can still enter through the side, which the lower disc
    // catches. At scale 1 the planes lie 0.2 and 0.1 above the piece, both with radius 0.38.
    for (float height :
         {BoardMesh::kPieceHeight * piece.scale, BoardMesh::kPieceHeight * piece.scale * 0.5f}) {
        const auto t = Intersect(ray, Plane::Horizontal(piece.position.y + height));
        if (!t) continue;
        const BoardPosition hit = FromWorld(ray.At(*t));
        const float dx = hit.x - piece.position.x, dz = hit.z - piece.position.z;
        if (dx * dx + dz * dz <= radius * radius && (!nearest || *t < *nearest)) nearest = t;
    }
    return nearest;
}
}  // namespace

std::optional<TileIndex> BoardPicker::Pick(const Ray& ray, int boardSize,
                                           const std::vector<PieceLook>& pieces) {
    const PieceLook* hitPiece = nullptr;
    float hitDistance = 0;
    for (const PieceLook& piece : pieces) {
        if (piece.alpha < 1) continue;  // a captured piece on its way out
        if (const auto t = HitPiece(ray, piece); t && (!hitPiece || *t < hitDistance)) {
            hitPiece = &piece;
            hitDistance = *t;
        }
    }
    if (hitPiece) return hitPiece->tile;
    const auto t = Intersect(ray, Plane::Horizontal(0));
    if (!t) return std::nullopt;
    const BoardPosition hit = FromWorld(ray.At(*t));
    // Square centres lie on whole coordinates, so rounding finds the square: 2.4 gives 2 and 2.6
    // gives 3. On 8 squares, 7.5 rounds to 8 and is rejected below.
    const TileIndex tile{static_cast<int>(std::lround(hit.x)), static_cast<int>(std::lround(hit.z))};
    if (tile.Column < 0 || tile.Row < 0 || tile.Column >= boardSize || tile.Row >= boardSize)
        return std::nullopt;
    return tile;
}

}  // namespace qb::checkers
