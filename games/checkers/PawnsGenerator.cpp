#include "games/checkers/PawnsGenerator.h"

#include "games/checkers/TilesGenerator.h"

namespace qb::checkers {

std::vector<PawnPlacement> PawnsGenerator::Placements(int boardSize, int pawnRows) {
    std::vector<PawnPlacement> placements;
    for (int row = 0; row < boardSize && row < pawnRows; ++row)
        for (int column = 0; column < boardSize; ++column)
            if (TilesGenerator::IsDarkSquare({column, row}))
                placements.push_back({PawnColor::White, {column, row}, false});
    for (int row = boardSize - 1; row >= boardSize - pawnRows && row >= 0; --row)
        for (int column = boardSize - 1; column >= 0; --column)
            if (TilesGenerator::IsDarkSquare({column, row}))
                placements.push_back({PawnColor::Black, {column, row}, false});
    return placements;
}

int PawnsGenerator::StartingPawnCount(int boardSize, int pawnRows) {
    return (boardSize * pawnRows + 1) / 2;
}

void PawnsGenerator::Generate(TileGetter& tiles, const std::vector<PawnPlacement>& placements,
                              const PawnFactory& make) {
    for (const PawnPlacement& placement : placements) {
        IPawnProperties* pawn = tiles.AddPawn(make(placement.color), placement.tile);
        if (pawn) pawn->SetIsKing(placement.isKing);
    }
}

}  // namespace qb::checkers
