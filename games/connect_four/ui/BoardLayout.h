#pragma once
// Where everything of the game screen sits, worked out from the scene's size alone so the screen reads
// the same on phones, tall phones and tablets. Screen points are scene units from its top-left corner,
// y down; board points are the model's (the cell [c, r] at (c, -r), y up).
#include "games/connect_four/BoardCamera.h"
#include "platform/core/Geometry.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::connect_four {

struct ScreenInsets {
    float top = 0;     // safe area at the top
    float bottom = 0;  // safe area plus the banner strip at the bottom
};

class BoardLayout {
  public:
    static constexpr float kMargin = 40;
    static constexpr float kTopBarHeight = TopBarLayout::kHeight;  // the frame's bar
    static constexpr float kHeaderHeight = 330;                    // player chips and the turn label
    static constexpr float kFramePadding = 0.18f;  // board frame at the sides and bottom, in cells
    static constexpr float kTopRim = 0.06f;        // thin at the top, so the held piece rests on it
    static constexpr float kHoleRadius = 0.40f;    // in cells
    static constexpr float kPieceRadius = 0.43f;   // pieces tuck under the rim of their hole
    static constexpr float kMaxCell = 180;

    static BoardLayout Compute(Vec2 sceneSize, ScreenInsets insets, int numColumns, int numRows);

    Vec2 sceneSize() const { return _scene; }
    float cell() const { return _cell; }
    int numColumns() const { return _columns; }
    int numRows() const { return _rows; }

    Vec2 ToScreen(BoardPoint point) const;
    Vec2 CellCentre(int column, int row) const { return ToScreen({float(column), -float(row)}); }
    // The held piece's place above a column.
    Vec2 HeldCentre(int column) const { return ToScreen({float(column), BoardCamera::kHeldPieceY}); }
    float BoardXAt(float screenX) const;

    Rect gridRect() const { return _grid; }    // the cells
    Rect boardRect() const { return _board; }  // cells and frame
    Rect inputRect() const { return _input; }  // where a press drops the held piece
    float topBarCentreY() const { return _topBarY; }
    Rect headerRect() const { return _header; }  // player chips and turn label

  private:
    Vec2 _scene;
    int _columns = 0;
    int _rows = 0;
    float _cell = 0;
    Vec2 _origin;  // screen centre of cell [0, 0]
    Rect _grid, _board, _input, _header;
    float _topBarY = 0;
};

}  // namespace qb::connect_four
