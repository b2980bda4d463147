#pragma once
// The statistics, named "StatsScreen": one card per puzzle group ("Stats_<id>") with the puzzles solved,
// the best time and the average time ("--:--" before the first solve).
#include <functional>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::sudoku {

class GameManager;

class StatsScreen : public Node {
  public:
    static constexpr float kTopBarHeight = TopBarLayout::kHeight;  // the shared frame's bar
    static constexpr float kMaxCardHeight = 240;
    static constexpr float kMaxContentWidth = 960;

    explicit StatsScreen(GameManager& game);

    float topInset = 0;
    float bottomInset = 0;

    void Update() override;
    void Layout() override;

  private:
    struct Column {
        Label* value = nullptr;
        Label* caption = nullptr;
    };
    struct Card {
        Panel* panel = nullptr;
        Label* name = nullptr;
        Column columns[3];
    };

    GameManager& _game;
    std::vector<Card> _cards;
};

}  // namespace qb::sudoku
