#pragma once
// What the game screen reacts to, in the order it happened. Piece state (position, ring, crown) is read from
// the pieces directly; events carry the moments: sounds, effects, banner, panel.
#include <optional>
#include <utility>
#include <vector>

#include "games/checkers/PawnColor.h"
#include "games/checkers/TileIndex.h"

namespace qb::checkers {

enum class BoardEventType {
    ButtonClick,   // a piece was selected or unselected
    MoveStarted,   // a step begins: from, to, captured square, whether it will crown the piece
    PawnRemoved,   // the captured piece leaves the board (pawnId, to = its square)
    PawnPromoted,  // sparkle, king picture one frame later, promotion sound
    PawnLanded,    // the step's animation ended: piece sound
    TurnChanged,   // color = side now to move: label punch, banner text and its "NextTurn" trigger
    GameOver,      // color = winner: the game-over panel
};

struct BoardEvent {
    BoardEventType type = BoardEventType::ButtonClick;
    int pawnId = -1;
    TileIndex from{};
    TileIndex to{};
    std::optional<TileIndex> capturedTile{};
    int capturedPawnId = -1;
    bool promotes = false;
    PawnColor color = PawnColor::White;
};

class BoardEventQueue {
  public:
    void Push(BoardEvent event) { _events.push_back(std::move(event)); }
    const std::vector<BoardEvent>& Pending() const { return _events; }
    std::vector<BoardEvent> TakeAll() { return std::exchange(_events, {}); }

  private:
    std::vector<BoardEvent> _events;
};

}  // namespace qb::checkers
