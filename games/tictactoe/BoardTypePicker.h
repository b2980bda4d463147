#pragma once
// The board-size picker of the start panel without drawing: one child per board size (3x3, 6x6, 9x9,
// 11x11), the step buttons, the drag rule and where the strip slides to.
#include <functional>
#include <string>

#include "games/tictactoe/TicTacToeTypes.h"

namespace qb::tictactoe {

class BoardTypePicker {
  public:
    static constexpr int kChildren = 4;
    static constexpr float kTimeLerpPosition = 0.15f;
    static constexpr float kWidth = 1080.0f;  // distance between children
    static constexpr float kHighlightScale = 1.2f;

    using Callback = std::function<void(TypeBoard)>;

    TypeBoard Type() const { return _boardGameType; }
    int Index() const { return _index; }
    std::string Label() const { return BoardLabel(_boardGameType); }
    bool IsLeftEnabled() const { return _index > 0; }
    bool IsRightEnabled() const { return _index < kChildren - 1; }
    // Where the strip slides to (over kTimeLerpPosition); the child at Index() is scaled to 1.2.
    float StripX() const { return -kWidth * static_cast<float>(_index); }

    // Step buttons: -1 and +1, clamped to the ends.
    void OnChangeType(int step, const Callback& callback = {});
    // Selects a board type directly (a campaign level starting).
    void OnChangeTypeNumber(TypeBoard type, const Callback& callback = {});
    // End of a drag leaving the strip at `stripOffset`; outside 0..-rangeAllStep nothing changes.
    // Returns whether the type was applied.
    bool OnEndDrag(float stripOffset, float rangeAllStep, bool pointerMovedRight);

    // Left and right padding of the strip's content when the picker opens.
    static int ContentPadding(float rootLayoutWidth);

  private:
    void Apply(int index);

    int _index = 0;
    TypeBoard _boardGameType = TypeBoard::Line_3;
};

}  // namespace qb::tictactoe
