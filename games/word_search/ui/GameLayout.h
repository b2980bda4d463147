#pragma once
// Where the game screen's parts sit, from the scene's size alone: under the frame's top bar, the status line,
// the letter grid with square cells, and the word list below the grid (portrait) or beside it (landscape).
// Scene units from the top-left corner, y down.
#include "platform/core/Geometry.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::word_search {

struct GameLayout {
    static constexpr float kMargin = 40;
    static constexpr float kTopBarHeight = TopBarLayout::kHeight;  // the shared frame's bar
    static constexpr float kStatusHeight = 110;
    static constexpr float kMaxCell = 180;
    static constexpr float kGridPadding = 24;    // inside the grid's card
    static constexpr float kWordRowHeight = 92;  // one line of the word list
    static constexpr float kMinListWidth = 620;  // the side list in landscape
    static constexpr float kHintHeight = 64;     // the how-to line under the list

    Rect topBar, status, gridCard, cells, wordList, hint;
    float cell = 0;
    int rows = 0, columns = 0;
    bool landscape = false;

    // `wordLines` is how many lines the word list needs in portrait.
    static GameLayout Compute(Vec2 scene, float safeTop, float bottomReserve, int rows, int columns,
                              int wordLines);
    Vec2 CellCentre(int row, int col) const {
        return {cells.x + (col + 0.5f) * cell, cells.y + (row + 0.5f) * cell};
    }
};

}  // namespace qb::word_search
