#pragma once
// The highlight colours of found words: the shared palette's set, which stays readable under dark letters and
// apart from each other (also for colour-blind players, when chosen); each found word also gets struck
// through in the list, so colour is never the only cue.
#include "platform/core/Geometry.h"
#include "shell/style/Palettes.h"

namespace qb::word_search {

inline constexpr float kHighlightAlpha = style::kFoundWordAlpha;
inline constexpr int kHighlightCount = 8;

inline Color HighlightColor(int index) {
    return style::PaletteColor(style::PaletteRole::WordSearchFound, index);
}

}  // namespace qb::word_search
