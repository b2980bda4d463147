#pragma once
// Where the Carrom screen's parts go on the canvas: the top bar, the square board with its rails, a
// placement slider along each baseline, and the two sides' panels (above and below the board on a phone,
// beside it on a wide screen). Also the board-to-canvas mapping.
#include "platform/core/Geometry.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::carrom {

struct ScreenInsets {
    float top = 0, bottom = 0;
};

class BoardLayout {
  public:
    static constexpr float kTopBarHeight = TopBarLayout::kHeight;  // the frame's bar
    static constexpr float kMargin = 24;
    static constexpr float kSliderHeight = 110;
    static constexpr float kPanelHeight = 130;
    static constexpr float kPanelWidth = 520;  // beside the board: room for "Computer" and three hearts

    // Left-handed: the bottom player's slider starts at the board's left edge instead of under its middle.
    static BoardLayout Compute(Vec2 canvas, ScreenInsets insets, bool leftHanded = false);

    float unit() const { return _unit; }  // canvas units per board unit
    Vec2 centre() const { return _centre; }
    Vec2 ToCanvas(Vec2 board) const { return _centre + board * _unit; }
    Vec2 ToBoard(Vec2 canvas) const { return _unit > 0 ? (canvas - _centre) / _unit : Vec2{}; }

    Rect board() const { return _board; }  // the outer frame, rails included
    Rect topBar() const { return _topBar; }
    // Sliders: index 0 player 1 (below the board), 1 player 2 (above it).
    Rect slider(int side) const { return _slider[side]; }
    Rect panel(int side) const { return _panel[side]; }
    enum class Mode { Tall, Row, Wide };
    Mode mode() const { return _mode; }
    bool wide() const { return _wide; }

  private:
    float _unit = 0;
    Vec2 _centre;
    Rect _board, _topBar, _slider[2], _panel[2];
    bool _wide = false;
    Mode _mode = Mode::Tall;
};

}  // namespace qb::carrom
