#pragma once
// The computer's search on the mirror board: minimax with alpha-beta over a tree of single steps, scored by
// material only (White counts up, Black down). Lists are shuffled first, which is the only tie-break.
#include <climits>
#include <memory>
#include <vector>

#include "games/checkers/AIPawnMover.h"
#include "games/checkers/Board.h"
#include "games/checkers/Move.h"
#include "games/checkers/TreeNode.h"

namespace qb::checkers {

class MoveTreeBuilder {
  public:
    MoveTreeBuilder(Board& mirror, AIPawnMover& pawnMover, int moveTreeDepth);

    // A White step played on the visible board: search from it, then apply it for good.
    void DoPlayerMove(const Move& move);
    bool HasNextMove() const { return _moveTree && !_moveTree->Children.empty(); }
    // The best step for Black, applied to the mirror board for good; a jump that continues gets a new tree.
    Move ChooseNextCPUMove();
    // The first of the root's children with the lowest score.
    Move ChooseOptimalCPUMove() const;
    void CreateMoveTree(const Move& initialMove);

    void DoMove(Move& move);
    void UndoMove(Move& move);

    int MoveTreeDepth() const { return _moveTreeDepth; }
    int WhitePawnsCount() const { return _whitePawnsCount; }
    int BlackPawnsCount() const { return _blackPawnsCount; }
    const TreeNode<Move>* MoveTree() const { return _moveTree.get(); }

  private:
    void AddMovesToTreeNode(TreeNode<Move>& node, int depth, int alpha, int beta);
    void AddPossibleMoves(TreeNode<Move>& node, int depth, int alpha, int beta);
    // Adds and searches one child; true when the node's window has closed and no more children may follow.
    bool AddChild(TreeNode<Move>& node, TileIndex from, TileIndex to, int depth, int& alpha, int& beta,
                  bool maximizing);
    void AssignMoveScore(TreeNode<Move>& node);
    bool IsMoveByMaximizingPlayer(const TreeNode<Move>& node) const;
    template <class T>
    static void Shuffle(std::vector<T>& items);

    Board& _mirror;
    AIPawnMover& _pawnMover;
    int _moveTreeDepth;
    std::unique_ptr<TreeNode<Move>> _moveTree;
    int _whitePawnsCount;
    int _blackPawnsCount;
};

}  // namespace qb::checkers
