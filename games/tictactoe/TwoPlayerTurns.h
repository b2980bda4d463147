#pragma once
// Two players on one device: a coin picks who moves first (player 1); undo takes back one move.
#include <memory>
#include <vector>

#include "games/tictactoe/RulesBoard.h"
#include "games/tictactoe/TurnController.h"

namespace qb::tictactoe {

class TwoPlayerTurns : public TurnController {
  public:
    static constexpr const char* kPlayer1Win = "Player 1 Wins";
    static constexpr const char* kPlayer2Win = "Player 2 Wins";

    using TurnController::TurnController;

    void OnStart(TypeBoard type) override;
    void OnUndo(const UndoCallback& callback) override;
    bool CanUndo() const override { return !_over && !_ArrBoard.empty(); }
    // True, though OnHint does nothing: the hint button is hidden in this mode.
    bool CanHint() const override { return true; }
    // Player 1 is the side of the first mark.
    void RestoreMoves(const std::vector<SavedMark>& moves, TurnPlay computerSymbol) override;
    void OnPointerHeld(std::optional<BoardCell> cell) override;
    void OnPointerReleased(const BoardCell& cell, float now) override;

    const RulesBoard* Core() const override { return _core.get(); }
    TurnPlay TurnStart() const { return _turnStart; }

  private:
    void HighlightTurn();

    std::unique_ptr<RulesBoard> _core;
    TurnPlay _turnStart = TurnPlay::O;
    std::vector<BoardCell> _ArrBoard;
    bool _over = false;
};

}  // namespace qb::tictactoe
