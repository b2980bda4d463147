#pragma once
// The band above the board: one chip per side, with the frame's status line under them (TurnLineRect), which
// gives way to the result ("Player 1 Wins", "You Lose", "Draw") when the game ends. Refreshed every frame
// from the controller.
#include <string>

#include "games/connect_four/GameController.h"
#include "games/connect_four/ui/PlayerChip.h"
#include "platform/ui/Label.h"

namespace qb::connect_four {

class TurnPanel : public Node {
  public:
    TurnPanel();
    const char* TypeName() const override { return "TurnPanel"; }

    // result is empty while the game runs.
    void Refresh(const GameController& controller, const std::string& result);

    // Where the status line goes, in the coordinates the header rectangle is given in.
    static Rect TurnLineRect(const Rect& header);
    Label* resultLabel() const { return _txtResult; }
    // "Thinking...", under the turn label while the Expert works out its move.
    Label* thinkingLabel() const { return _txtThinking; }
    PlayerChip* chip(Piece piece) const { return piece == Piece::Red ? _chipTwo : _chipOne; }

    void Layout() override;

  private:
    PlayerChip* _chipOne = nullptr;
    PlayerChip* _chipTwo = nullptr;
    Label* _txtResult = nullptr;
    Label* _txtThinking = nullptr;
};

}  // namespace qb::connect_four
