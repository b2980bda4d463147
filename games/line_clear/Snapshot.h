#pragma once
// The resumable snapshot as stored under "continuedata": every cell row by row as "1" or "0", each
// followed by "-"; then "+" and the score; then for each of the three slots "+" and, when it holds a
// piece, its type name, "-" and its quarter turns. For example "1-0-...-0-+120+L0-1++O1-0".
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/line_clear/PieceTypes.h"

namespace qb::line_clear {

struct SnapshotSlot {
    std::optional<Types> type;  // empty slot when absent
    int turns = 0;
    bool operator==(const SnapshotSlot&) const = default;
};

struct SnapshotData {
    std::vector<bool> cells;  // row by row
    int score = 0;
    std::array<SnapshotSlot, 3> slots;
    bool operator==(const SnapshotData&) const = default;
};

std::string EncodeSnapshot(const SnapshotData& data);
// Null, with the reason in `error`, unless the text holds exactly rows x cols cells of "0" or "1", a
// score from 0 up, and three slot fields of known types turned 0 to 3 times, at least one not empty.
std::optional<SnapshotData> DecodeSnapshot(std::string_view text, int rows, int cols,
                                           std::string* error = nullptr);

}  // namespace qb::line_clear
