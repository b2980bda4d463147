#include "games/line_clear/PieceTypes.h"

#include <array>

namespace qb::line_clear {
namespace {
constexpr std::array<std::string_view, kTypeCount> kNames = {
    "O0", "O1",   "O2", "I0",   "I1",   "I2",   "I3",   "L0",   "L1",   "T0",   "T1",   "LB0",  "Z0",
    "U0", "Plus", "W",  "New1", "New2", "New3", "New4", "New5", "New6", "New7", "New8", "New9", "New10"};
}  // namespace

std::string_view TypeName(Types type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kTypeCount ? kNames[static_cast<std::size_t>(i)] : std::string_view("?");
}

std::optional<Types> TypeFromName(std::string_view name) {
    for (int i = 0; i < kTypeCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<Types>(i);
    return std::nullopt;
}

bool IsRotationFixed(Types type) {
    return type == Types::O0 || type == Types::O1 || type == Types::I3;
}

Offsets RotateQuarter(const Offsets& blocks) {
    Offsets turned;
    turned.reserve(blocks.size());
    for (const Offset& b : blocks) turned.push_back({-b.indexCol, b.indexRow});
    return turned;
}

}  // namespace qb::line_clear
