#pragma once
// The highlight colours of found words: a fixed set that stays readable under dark letters and apart
// from each other; each found word also gets struck through in the list, so colour is never the only cue.
#include <array>

#include "platform/core/Geometry.h"

namespace qb::word_search {

inline constexpr float kHighlightAlpha = 0.42f;
inline constexpr std::array<Color, 8> kHighlightColors{
    Color::Hex(0xF59E0B), Color::Hex(0x10B981), Color::Hex(0x3B82F6), Color::Hex(0xEC4899),
    Color::Hex(0x8B5CF6), Color::Hex(0xEF4444), Color::Hex(0x14B8A6), Color::Hex(0x84CC16)};

inline Color HighlightColor(int index) {
    const int n = static_cast<int>(kHighlightColors.size());
    return kHighlightColors[((index % n) + n) % n];
}

}  // namespace qb::word_search
