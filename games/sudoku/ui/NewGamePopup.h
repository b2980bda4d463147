#pragma once
// Asked before a new game replaces the one in progress, which would be lost: "Keep playing" closes it,
// "New game" starts the new puzzle.
#include <functional>

#include "games/sudoku/ui/Popup.h"
#include "platform/ui/Button.h"

namespace qb::sudoku {

class NewGamePopup : public Popup {
  public:
    NewGamePopup();

    // Asks; `start` runs only when the player chooses the new game.
    void Ask(std::function<void()> start);
    void Dismiss() { Hide(); }

  private:
    std::function<void()> _start;
};

}  // namespace qb::sudoku
