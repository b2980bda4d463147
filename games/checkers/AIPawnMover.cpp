#include "games/checkers/AIPawnMover.h"

#include "platform/core/Log.h"

namespace qb::checkers {

void AIPawnMover::CheckPromotion(IPawnProperties& pawn, Move& move) {
    if (pawn.IsKing()) return;
    _mirror.Promotion().CheckPromotion(pawn);
    if (pawn.IsKing()) move.WasPawnPromoted = true;
}

void AIPawnMover::DoMove(Move& move) {
    if (_diagnosticLog) Log::Info(move.From.ToString() + " ------------- " + move.To.ToString());
    // What the step does depends only on the position, so a step applied again is described afresh.
    move.CapturedPawn = nullptr;
    move.IsMulticapturing = false;
    move.WasPawnPromoted = false;
    IPawnProperties* pawn = _mirror.Tiles().GetPawn(move.From);
    if (!pawn || !_mirror.Tiles().IsIndexValid(move.To)) {
        Log::Warning("AIPawnMover",
                     "DoMove | no piece can go " + move.From.ToString() + " -> " + move.To.ToString());
        return;
    }
    if (_mirror.Validator().IsCapturingMove(*pawn, move.To)) {
        IPawnProperties* captured = _mirror.Validator().GetPawnToCapture();
        _mirror.Tiles().AttachPawn(*pawn, move.To);
        move.CapturedPawn = captured;
        captured->SetActive(false);
        CheckPromotion(*pawn, move);
        move.IsMulticapturing = _mirror.Checker().PawnHasCapturingMove(*pawn);
    } else {
        _mirror.Tiles().AttachPawn(*pawn, move.To);
        CheckPromotion(*pawn, move);
    }
}

void AIPawnMover::UndoMove(Move& move) {
    if (_diagnosticLog) Log::Info(move.From.ToString() + " ------------- " + move.To.ToString());
    IPawnProperties* pawn = _mirror.Tiles().GetPawn(move.To);
    if (!pawn) {
        Log::Warning("AIPawnMover", "UndoMove | no piece on " + move.To.ToString());
        return;
    }
    // No promotion check on the way back: a man never stands on its own promotion row.
    _mirror.Tiles().AttachPawn(*pawn, move.From);
    if (move.CapturedPawn) move.CapturedPawn->SetActive(true);
    if (move.WasPawnPromoted) pawn->SetIsKing(false);
}

}  // namespace qb::checkers
