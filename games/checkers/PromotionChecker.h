#pragma once
// Crowning: a man that reaches the far row becomes a king.
#include "games/checkers/IPawnProperties.h"

namespace qb::checkers {

class PromotionChecker {
  public:
    explicit PromotionChecker(int boardSize) : _boardSize(boardSize) {}

    void CheckPromotion(IPawnProperties& pawn) const {
        if (!pawn.IsKing() && pawn.GetTileIndex().Row == GetPromotionRow(pawn)) pawn.PromoteToKing();
    }
    int GetPromotionRow(const IPawnProperties& pawn) const {
        return pawn.GetPawnColor() == PawnColor::White ? _boardSize - 1 : 0;
    }

  private:
    int _boardSize;
};

}  // namespace qb::checkers
