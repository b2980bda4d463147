#pragma once
// Enumerations shared by the rules board, the computer player and the play flow. The numbers are part of
// the game's data: note that turn O is 1 while its board entry PlayerO is 2, and the reverse for X.
#include <cstdint>
#include <string>
#include <string_view>

namespace qb::tictactoe {

// The value is the number of marks in a row that wins.
enum class TypeBoard : std::int32_t { Line_3 = 3, Line_4 = 4, Line_5 = 5, Line_6 = 6 };

enum class GridEntry : std::uint8_t { Empty = 0, PlayerX = 1, PlayerO = 2, Lock = 3 };

enum class TurnPlay : std::int32_t { O = 1, X = 2 };

enum class TypePlay : std::int32_t { AI = 0, Player = 1 };

enum class CompleteDirection : std::int32_t {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    CrossUp = 3,
    CrossDown = 4,
    Draw = 5
};

inline constexpr int WinLength(TypeBoard type) {
    return static_cast<int>(type);
}

// Cells per side of each board type.
int BoardSide(TypeBoard type);

// "3x3", "6x6", "9x9", "11x11".
std::string BoardLabel(TypeBoard type);

// "Line_3" ... "Line_6", as stored in level files and sent to analytics.
std::string TypeBoardName(TypeBoard type);

// Any text other than the four names counts as Line_3.
TypeBoard TypeBoardFromName(std::string_view name);
bool IsTypeBoardName(std::string_view name);

// "AI" or "Player".
std::string TypePlayName(TypePlay type);

inline constexpr TurnPlay Other(TurnPlay turn) {
    return turn == TurnPlay::O ? TurnPlay::X : TurnPlay::O;
}

// The board entry a turn writes.
inline constexpr GridEntry EntryOf(TurnPlay turn) {
    return turn == TurnPlay::O ? GridEntry::PlayerO : GridEntry::PlayerX;
}

}  // namespace qb::tictactoe
