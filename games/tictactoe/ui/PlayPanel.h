#pragma once
// The play panel, under the frame's top bar (which holds back, pause and the board or level name): the turn
// indicator with the frame's status line under it, the win length, the board scaled to the room left, and
// undo and hint under it, each paid for by a rewarded advertisement (the shared AdHelpButton look).
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/frame/AdHelpButton.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::tictactoe {

class BoardView;
class TurnIndicator;
class WinLengthIndicator;

class PlayPanel : public Node {
  public:
    static constexpr float kTopBar = TopBarLayout::kHeight;
    static constexpr float kBannerReserve = 170;  // the banner strip at the bottom and a little air
    static constexpr float kControls = 280;

    PlayPanel();
    const char* TypeName() const override { return "Panel"; }

    void SetInsets(float top, float bottom) {
        _safeTop = top;
        _safeBottom = bottom;
    }
    void SetHintShown(bool shown);
    void SetInteractable(bool on);
    // Once a frame: Undo and Hint in the shared look for help behind an ad.
    void RefreshAdHelp();
    // Where the frame's status line goes ("Your turn", the result), under the turn cards.
    Rect StatusRect() const;

    BoardView* Board() const { return _board; }
    TurnIndicator* Turn() const { return _turn; }
    WinLengthIndicator* WinLength() const { return _winLength; }
    Button* UndoButton() const { return _undo.button(); }
    Button* HintButton() const { return _hint.button(); }

    void Layout() override;

  private:
    float _safeTop = 0;
    float _safeBottom = 0;
    bool _interactable = true;
    TurnIndicator* _turn = nullptr;
    WinLengthIndicator* _winLength = nullptr;
    BoardView* _board = nullptr;
    AdHelpButton _undo;
    AdHelpButton _hint;
};

}  // namespace qb::tictactoe
