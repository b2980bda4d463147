#pragma once
// Whose turn it is: two cards, each with its side's mark and name, the side to move raised and ringed in
// its colour, the other dimmed, and a line of text under them ("Your turn", "Player 2's turn", the result).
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
             std::optional<int> highlight, const std::string& turnText);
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
    Label* _turn = nullptr;
    float _dividerWidth = 150;
};

}  // namespace qb::tictactoe
