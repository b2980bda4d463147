/*
 * Decides whether one step by one piece is legal: first the shape of the step, then the target
 * square, then the path. The duty to capture is not considered here; callers apply it.
 */
#include "games/checkers/PawnMoveValidator.h"

#include <cstdlib>

namespace qb::checkers {
namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// A zero step is refused, so both signs are non-zero and a walk by them lands exactly on the
// target.
bool IsDiagonal(TileIndex delta) {
    return delta.Row != 0 && std::abs(delta.Column) == std::abs(delta.Row);
}

}  // namespace

// The cheap distance tests come before the square lookups: the scans ask about every square of a diagonal.
bool PawnMoveValidator::IsValidMove(const IPawnProperties& pawn, TileIndex targetTile) const {
    const TileIndex current = pawn.GetTileIndex();
    const TileIndex delta = targetTile - current;
    if (!IsDiagonal(delta)) return false;
    if (!pawn.IsKing() && delta.Row != (pawn.GetPawnColor() == PawnColor::White ? 1 : -1)) return false;
    if (!_tiles.IsIndexValid(targetTile) || _tiles.IsOccupied(targetTile)) return false;
    const TileIndex step{Sign(delta.Column), Sign(delta.Row)};
    for (TileIndex square = current + step; square != targetTile; square = square + step)
        if (_tiles.IsOccupied(square)) return false;
    return true;
}

bool PawnMoveValidator::IsCapturingMove(const IPawnProperties& pawn, TileIndex targetTile) {
    const TileIndex current = pawn.GetTileIndex();
    const TileIndex delta = targetTile - current;
    if (!IsDiagonal(delta)) return false;
    const int distance = std::abs(delta.Row);
    // Must precede the walk: at distance 1 the square before the target is the piece's own, and
    // the loop would step past it. Direction is not tested, so men may capture backwards.
    if (pawn.IsKing() ? distance < 2 : distance != 2) return false;
    if (!_tiles.IsIndexValid(targetTile) || _tiles.IsOccupied(targetTile)) return false;
    const TileIndex step{Sign(delta.Column), Sign(delta.Row)};
    // From (2, 2) to (5, 5) the victim must stand on (4, 4), and the loop checks (3, 3).
    const TileIndex beforeTarget = targetTile - step;
    for (TileIndex square = current + step; square != beforeTarget; square = square + step)
        if (_tiles.IsOccupied(square)) return false;
    IPawnProperties* victim = _tiles.GetPawn(beforeTarget);
    if (!victim || victim->GetPawnColor() == pawn.GetPawnColor()) return false;
    // Written only on success; a refusal keeps the earlier victim, so read it right after a true
    // answer.
    _pawnToCapture = victim;
    return true;
}

}  // namespace qb::checkers
