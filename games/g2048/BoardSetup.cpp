#include "games/g2048/BoardSetup.h"

#include <cstdint>

namespace qb::g2048 {
namespace {
constexpr Color Hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}
}  // namespace

std::vector<TileState> BoardSetup::ClassicTileStates() {
    // Warm sand to orange and gold for the common values, then green, teal, blue, violet and magenta for the
    // large ones, and a dark tile with gold digits at the top. Every pair of text and tile colours has a
    // contrast of at least 4.5 : 1.
    return {
        {2, Hex(0xEEE4DA), Hex(0x5B5046)},      {4, Hex(0xECD8B4), Hex(0x5B5046)},
        {8, Hex(0xF3B27A), Hex(0x4A2E14)},      {16, Hex(0xF29560), Hex(0x4A2410)},
        {32, Hex(0xEE7452), Hex(0x3D160A)},     {64, Hex(0xC8432A), Hex(0xFFFFFF)},
        {128, Hex(0xEDD077), Hex(0x4A3A08)},    {256, Hex(0xE6BE4A), Hex(0x473606)},
        {512, Hex(0xC99A1F), Hex(0x2E2204)},    {1024, Hex(0x9CCB6B), Hex(0x1F3310)},
        {2048, Hex(0x2E7D45), Hex(0xFFFFFF)},   {4096, Hex(0x1F6F80), Hex(0xFFFFFF)},
        {8192, Hex(0x3469B8), Hex(0xFFFFFF)},   {16384, Hex(0x5B4DB8), Hex(0xFFFFFF)},
        {32768, Hex(0x8E44AD), Hex(0xFFFFFF)},  {65536, Hex(0xB8336E), Hex(0xFFFFFF)},
        {131072, Hex(0x2B2733), Hex(0xF6D86B)},
    };
}

BoardSetup BoardSetup::Classic() {
    return {4, 4, ClassicTileStates()};
}

}  // namespace qb::g2048
