#pragma once
// Where the top bar of every game screen puts its controls, from the canvas width and the safe area alone:
// the back arrow at the left, the pause control at the right, extra buttons of the same size leftwards from
// the pause, and the title centred in what is left. Every game gets the same rectangles at every canvas size.
#include <vector>

#include "platform/core/Geometry.h"

namespace qb {

struct TopBarLayout {
    static constexpr float kHeight = 200;    // below the safe area
    static constexpr float kMargin = 40;     // from the canvas edges
    static constexpr float kButton = 128;    // every bar button's diameter (style::kIconButton)
    static constexpr float kGap = 24;        // between neighbouring bar buttons
    static constexpr float kMinTitle = 360;  // narrower centred, the title takes all the room between

    Rect bar;                  // the whole band, under the safe area
    Rect back;                 // BtnBack
    Rect pause;                // BtnPause (the same place whether or not it is shown)
    std::vector<Rect> extras;  // extra buttons, the first nearest the pause
    Rect title;

    // extraButtons: how many extras the game adds; pauseShown: whether the pause holds its place.
    static TopBarLayout For(float canvasWidth, float safeTop, int extraButtons = 0, bool pauseShown = true);
    float Bottom() const { return bar.y + bar.h; }
};

}  // namespace qb
