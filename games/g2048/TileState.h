#pragma once
// One tile value as the scene defines it. The board's ordered list of states is the merge order.
#include <cstdint>

namespace qb::g2048 {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

struct TileState {
    int number = 0;  // shown and scored
    Color backgroundColor;
    Color textColor;
    friend bool operator==(const TileState&, const TileState&) = default;
};

}  // namespace qb::g2048
