#pragma once
// What happened during a frame, for the screen's sounds and effects. The board state itself is read from
// GameController directly.
#include "games/connect_four/Piece.h"

namespace qb::connect_four {

struct GameEvent {
    enum class Kind {
        PieceSpawned,  // a new held piece appeared above the grid
        DropStarted,   // the held piece started to fall into [column, row]
        ColumnFull,    // the drop was refused; the piece is still held
        PieceLanded,   // the falling piece reached [column, row]
        GameOver,      // a line or a full field ended the game; the end dialog is waiting
    };
    Kind kind = Kind::PieceSpawned;
    Piece piece = Piece::Empty;
    int column = -1;
    int row = -1;
};

}  // namespace qb::connect_four
