#pragma once
// Whose turn it is: two cards, each with its side's mark and name, the side to move raised and ringed in
// its colour, the other dimmed; the frame's status line sits under them (PlayPanel::StatusRect).
#include <optional>
#include <string>
#include <utility>

#include "games/tictactoe/TicTacToeTypes.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace qb::tictactoe {

class TurnIndicator : public Node {
  public:
    static constexpr float kHeight = 300;

    TurnIndicator();
    const char* TypeName() const override { return "TurnIndicator"; }

    void Set(const std::pair<std::string, std::string>& names, std::pair<TurnPlay, TurnPlay> icons,
             std::optional<int> highlight);
    // The middle divider's width follows the board type (type x 50).
    void SetDividerWidth(float width) { _dividerWidth = width; }

    void Layout() override;
    void Draw(Renderer& r) override;

  private:
    struct Side {
        Panel* card = nullptr;
        Node* glyph = nullptr;
        Label* name = nullptr;
    };
    Side MakeSide(int index);

    Side _sides[2];
    float _dividerWidth = 150;
};

}  // namespace qb::tictactoe
