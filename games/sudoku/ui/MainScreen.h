#pragma once
// The Sudoku menu, named "MainScreen", under the scene's frame (back to the hub, statistics and settings in
// its bar): Continue while a puzzle is in progress (its difficulty and time on it); then one row per puzzle
// group.
#include <functional>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::sudoku {

class GameManager;
class GroupRow;

class MainScreen : public Node {
  public:
    static constexpr float kTopBarHeight = TopBarLayout::kHeight;  // the shared frame's bar
    static constexpr float kContinueHeight = 190;
    static constexpr float kMaxRowHeight = 180;
    static constexpr float kMaxContentWidth = 960;

    explicit MainScreen(GameManager& game);

    float topInset = 0;
    float bottomInset = 0;

    std::function<void()> onContinue;
    std::function<void(int groupIndex)> onGroup;

    void Update() override;
    void Layout() override;

  private:
    GameManager& _game;
    Button* _btnContinue = nullptr;
    Label* _continueInfo = nullptr;
    Label* _newGame = nullptr;
    std::vector<GroupRow*> _rows;
};

}  // namespace qb::sudoku
