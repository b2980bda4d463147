#include "games/checkers/MoveTreeBuilder.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace qb::checkers {

MoveTreeBuilder::MoveTreeBuilder(Board& mirror, AIPawnMover& pawnMover, int moveTreeDepth)
    : _mirror(mirror),
      _pawnMover(pawnMover),
      _moveTreeDepth(std::max(0, moveTreeDepth)),
      _whitePawnsCount(static_cast<int>(mirror.Tiles().Pawns(PawnColor::White).size())),
      _blackPawnsCount(static_cast<int>(mirror.Tiles().Pawns(PawnColor::Black).size())) {}

void MoveTreeBuilder::DoPlayerMove(const Move& move) {
    CreateMoveTree(move);
    Move applied = move;
    DoMove(applied);
}

void MoveTreeBuilder::CreateMoveTree(const Move& initialMove) {
    _moveTree = std::make_unique<TreeNode<Move>>(initialMove);
    AddMovesToTreeNode(*_moveTree, _moveTreeDepth, INT_MIN, INT_MAX);
}

Move MoveTreeBuilder::ChooseOptimalCPUMove() const {
    if (!HasNextMove()) return {};
    const auto& children = _moveTree->Children;
    const auto best = std::min_element(children.begin(), children.end(), [](const auto& a, const auto& b) {
        return a.Value.Score < b.Value.Score;
    });  // min_element keeps the first of equal scores
    return best->Value;
}

Move MoveTreeBuilder::ChooseNextCPUMove() {
    Move best = ChooseOptimalCPUMove();
    if (best.IsMulticapturing) CreateMoveTree(best);
    DoMove(best);
    return best;
}

void MoveTreeBuilder::DoMove(Move& move) {
    _pawnMover.DoMove(move);
    if (move.CapturedPawn)
        --(move.CapturedPawn->GetPawnColor() == PawnColor::White ? _whitePawnsCount : _blackPawnsCount);
}

void MoveTreeBuilder::UndoMove(Move& move) {
    _pawnMover.UndoMove(move);
    if (move.CapturedPawn)
        ++(move.CapturedPawn->GetPawnColor() == PawnColor::White ? _whitePawnsCount : _blackPawnsCount);
}

void MoveTreeBuilder::AddMovesToTreeNode(TreeNode<Move>& node, int depth, int alpha, int beta) {
    DoMove(node.Value);
    if (depth != 0) AddPossibleMoves(node, depth, alpha, beta);
    AssignMoveScore(node);
    UndoMove(node.Value);
}

void MoveTreeBuilder::AddPossibleMoves(TreeNode<Move>& node, int depth, int alpha, int beta) {
    const bool maximizing = IsMoveByMaximizingPlayer(node);
    IPawnProperties* mover = _mirror.Tiles().GetPawn(node.Value.To);
    if (!mover) return;
    MoveChecker& checker = _mirror.Checker();

    if (node.Value.IsMulticapturing) {
        // The chain goes on with the same piece, and only by capturing.
        std::vector<TileIndex> targets = checker.GetPawnCapturingMoves(*mover);
        Shuffle(targets);
        const TileIndex from = mover->GetTileIndex();
        for (TileIndex target : targets)
            if (AddChild(node, from, target, depth, alpha, beta, maximizing)) return;
        return;
    }

    const PawnColor side = OppositeColor(mover->GetPawnColor());
    std::vector<IPawnProperties*> pawns = _mirror.Tiles().Pawns(side);
    Shuffle(pawns);
    // The same for every piece of the side, as children are taken back before the next one is tried.
    const bool mustCapture = checker.PawnsHaveCapturingMove(side);
    for (IPawnProperties* pawn : pawns) {
        if (!pawn->IsLive()) continue;
        std::vector<TileIndex> targets =
            mustCapture ? checker.GetPawnCapturingMoves(*pawn) : checker.GetPawnNoncapturingMoves(*pawn);
        Shuffle(targets);
        const TileIndex from = pawn->GetTileIndex();
        for (TileIndex target : targets)
            if (AddChild(node, from, target, depth, alpha, beta, maximizing)) return;
    }
}

bool MoveTreeBuilder::AddChild(TreeNode<Move>& node, TileIndex from, TileIndex to, int depth, int& alpha,
                               int& beta, bool maximizing) {
    TreeNode<Move>& child = node.AddChild(Move(from, to));
    AddMovesToTreeNode(child, depth - 1, alpha, beta);
    if (maximizing)
        alpha = std::max(alpha, child.Value.Score);
    else
        beta = std::min(beta, child.Value.Score);
    return alpha >= beta;
}

void MoveTreeBuilder::AssignMoveScore(TreeNode<Move>& node) {
    if (node.Children.empty()) {
        node.Value.Score = _whitePawnsCount - _blackPawnsCount;
        return;
    }
    const bool maximizing = IsMoveByMaximizingPlayer(node);
    int score = maximizing ? INT_MIN : INT_MAX;
    for (const TreeNode<Move>& child : node.Children)
        score = maximizing ? std::max(score, child.Value.Score) : std::min(score, child.Value.Score);
    node.Value.Score = score;
}

bool MoveTreeBuilder::IsMoveByMaximizingPlayer(const TreeNode<Move>& node) const {
    // After a finished White step Black chooses (minimises) and the other way round; a step that must be
    // continued leaves the choice with the same side.
    const IPawnProperties* mover = _mirror.Tiles().GetPawn(node.Value.To);
    const bool black = mover && mover->GetPawnColor() == PawnColor::Black;
    return black != node.Value.IsMulticapturing;
}

template <class T>
void MoveTreeBuilder::Shuffle(std::vector<T>& items) {
    // Each element draws a key in [0, 1]; a stable sort by key keeps equal draws in their old order.
    // The lists are short: an insertion sort is stable like stable_sort and needs no buffer per call.
    thread_local std::vector<std::pair<float, T>> keyed;
    keyed.clear();
    for (const T& item : items) keyed.emplace_back(Random::Value(), item);
    for (std::size_t i = 1; i < keyed.size(); ++i) {
        const auto moving = keyed[i];
        std::size_t j = i;
        for (; j > 0 && moving.first < keyed[j - 1].first; --j) keyed[j] = keyed[j - 1];
        keyed[j] = moving;
    }
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

}  // namespace qb::checkers
