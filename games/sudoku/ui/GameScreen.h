#pragma once
// The play screen, named "GameScreen", under the scene's frame (back, the puzzle's difficulty as the title,
// settings and pause in its bar): the timer (a hint's explanation takes its place until the next move); the
// board; the tools; the number pad. It lays itself out from its own size: the board takes what the other rows
// leave, up to the width.
#include <functional>

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::sudoku {

class ActionBar;
class BoardView;
class GameManager;
class NumberPad;

class GameScreen : public Node {
  public:
    static constexpr float kTopBarHeight = TopBarLayout::kHeight;  // the shared frame's bar
    static constexpr float kInfoRowHeight = 130;  // the timer or a hint's explanation, clear of the board
    static constexpr float kPadHeight = 150;
    static constexpr float kMargin = 28;

    explicit GameScreen(GameManager& game);

    // Set by the scene: the safe area above, and room for the banner below.
    float topInset = 0;
    float bottomInset = 0;

    BoardView* board() const { return _board; }
    NumberPad* numberPad() const { return _pad; }
    ActionBar* actionBar() const { return _actions; }
    Label* timerLabel() const { return _timer; }
    Label* hintLabel() const { return _hintText; }

    void Update() override;
    void Layout() override;

  private:
    GameManager& _game;
    Label* _timer = nullptr;
    Label* _timerCaption = nullptr;
    Label* _hintText = nullptr;  // the last hint's explanation, in the timer's row until the next move
    BoardView* _board = nullptr;
    ActionBar* _actions = nullptr;
    NumberPad* _pad = nullptr;
};

}  // namespace qb::sudoku
