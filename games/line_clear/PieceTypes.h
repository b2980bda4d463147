#pragma once
// The piece types in their fixed order, their names (as the snapshot and the piece table write them) and
// the offsets a piece's blocks keep from each other.
#include <optional>
#include <string_view>
#include <vector>

namespace qb::line_clear {

enum class Types : int {
    O0,
    O1,
    O2,
    I0,
    I1,
    I2,
    I3,
    L0,
    L1,
    T0,
    T1,
    LB0,
    Z0,
    U0,
    Plus,
    W,
    New1,
    New2,
    New3,
    New4,
    New5,
    New6,
    New7,
    New8,
    New9,
    New10
};
inline constexpr int kTypeCount = 26;

std::string_view TypeName(Types type);
std::optional<Types> TypeFromName(std::string_view name);
// The square and the five-long bar never turn.
bool IsRotationFixed(Types type);

// A block's place inside its piece; negative after a rotation.
struct Offset {
    int indexRow = 0;
    int indexCol = 0;
    constexpr bool operator==(const Offset&) const = default;
};
using Offsets = std::vector<Offset>;

// A cell of the grid.
struct Cell {
    int row = 0;
    int col = 0;
    constexpr bool operator==(const Cell&) const = default;
    constexpr auto operator<=>(const Cell&) const = default;
};

// One quarter turn: (indexRow, indexCol) -> (-indexCol, indexRow).
Offsets RotateQuarter(const Offsets& blocks);

}  // namespace qb::line_clear
