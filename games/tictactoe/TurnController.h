#pragma once
// Base of the turn controllers: whose mark is placed next and where the controller reports to. The base
// versions do nothing and answer false.
#include <functional>
#include <optional>
#include <vector>

#include "games/tictactoe/BoardCell.h"
#include "games/tictactoe/Point.h"
#include "games/tictactoe/TicTacToeBoardSink.h"
#include "games/tictactoe/TicTacToeSave.h"
#include "games/tictactoe/TicTacToeTypes.h"

namespace qb::tictactoe {

class RulesBoard;

class TurnController {
  public:
    using HintCallback = std::function<void(Point)>;
    using UndoCallback = std::function<void(Point current, Point previous)>;

    explicit TurnController(TicTacToeBoardSink& ui) : _ui(ui) {}
    virtual ~TurnController() = default;
    TurnController(const TurnController&) = delete;
    TurnController& operator=(const TurnController&) = delete;

    virtual void OnStart(TypeBoard) {}
    // Once per frame while the game runs; `now` is the game clock in seconds.
    virtual void OnUpdate(float) {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnHint(const HintCallback&) {}
    virtual void OnUndo(const UndoCallback&) {}
    virtual bool CanUndo() const { return false; }
    virtual bool CanHint() const { return false; }
    // Right after OnStart: a saved game's marks, in order, with no sound or animation; the turn passes to
    // the side after the last mark. computerSymbol is the computer's (ignored by two players).
    virtual void RestoreMoves(const std::vector<SavedMark>&, TurnPlay /*computerSymbol*/) {}

    // The pointer held over `cell` (nothing: not over the board) and released over a cell.
    virtual void OnPointerHeld(std::optional<BoardCell>) {}
    virtual void OnPointerReleased(const BoardCell&, float) {}

    TurnPlay turnPlay = TurnPlay::O;
    virtual const RulesBoard* Core() const { return nullptr; }

  protected:
    TicTacToeBoardSink& _ui;
};

}  // namespace qb::tictactoe
