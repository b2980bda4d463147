#include "games/checkers/FixedDepthPlayer.h"

#include <memory>
#include <vector>

#include "games/checkers/AIPawnMover.h"
#include "games/checkers/AIPawnProperties.h"
#include "games/checkers/MoveTreeBuilder.h"

namespace qb::checkers {

std::optional<Turn> FixedDepthTurn(const CheckersPosition& position, int depth) {
    const CheckersPosition black = position.ToMove() == PawnColor::Black ? position : position.Rotated();
    const int n = black.Size();
    Board board(n);
    IPawnProperties* anyWhite = nullptr;
    for (int square = 0; square < n * n; ++square) {
        const std::int8_t piece = black.At(square);
        if (piece == kEmpty) continue;
        auto pawn = std::make_unique<AIPawnProperties>(piece > 0 ? PawnColor::White : PawnColor::Black);
        pawn->SetIsKing(piece == kWhiteKing || piece == kBlackKing);
        IPawnProperties* added = board.Tiles().AddPawn(std::move(pawn), black.IndexOf(square));
        if (piece > 0 && !anyWhite) anyWhite = added;
    }
    std::vector<Turn> legal;
    black.Turns(legal);
    if (legal.empty() || !anyWhite) return std::nullopt;

    AIPawnMover mover(board);
    MoveTreeBuilder builder(board, mover, depth);
    // The tree's root is White's last step; a step that stays on its square stands for it, so Black moves.
    const TileIndex still = anyWhite->GetTileIndex();
    builder.CreateMoveTree(Move(still, still));
    if (!builder.HasNextMove()) return std::nullopt;
    std::vector<int> path;
    Move step = builder.ChooseNextCPUMove();
    path.push_back(black.Square(step.From.Column, step.From.Row));
    path.push_back(black.Square(step.To.Column, step.To.Row));
    while (step.IsMulticapturing && builder.HasNextMove()) {
        step = builder.ChooseNextCPUMove();
        path.push_back(black.Square(step.To.Column, step.To.Row));
    }
    for (const Turn& turn : legal) {
        if (turn.landings + 1 != static_cast<int>(path.size())) continue;
        bool same = true;
        for (std::size_t i = 0; i < path.size() && same; ++i) same = turn.path[i] == path[i];
        if (same) return position.ToMove() == PawnColor::Black ? turn : black.Rotate(turn);
    }
    return std::nullopt;  // not reached while the two rule sets agree
}

}  // namespace qb::checkers
