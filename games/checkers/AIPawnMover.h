#pragma once
// Applies one step to the mirror board and takes it back, filling in what the step did (capture, chain,
// crowning) so that taking it back restores exactly the position before it.
#include "games/checkers/Board.h"
#include "games/checkers/Move.h"

namespace qb::checkers {

class AIPawnMover {
  public:
    explicit AIPawnMover(Board& mirror) : _mirror(mirror) {}

    void DoMove(Move& move);
    void UndoMove(Move& move);
    // One diagnostic line per applied or undone step; off by default, a search makes thousands of them.
    void SetDiagnosticLog(bool enabled) { _diagnosticLog = enabled; }

  private:
    void CheckPromotion(IPawnProperties& pawn, Move& move);

    Board& _mirror;
    bool _diagnosticLog = false;
};

}  // namespace qb::checkers
