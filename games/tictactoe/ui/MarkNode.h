#pragma once
// One X or O on the board. It grows in from nothing when placed, and pulses when its line wins.
#include "games/tictactoe/TicTacToeTypes.h"
#include "platform/scene/Node.h"

namespace qb::tictactoe {

class MarkNode : public Node {
  public:
    static constexpr float kGrowTime = 0.15f;

    MarkNode() : Node("Mark") {}
    const char* TypeName() const override { return "Mark"; }
    std::string Text() const override { return blocked ? "#" : symbol == TurnPlay::X ? "X" : "O"; }

    // Centred on `centre` with a drawn side of `side`; animated marks grow from scale 0 to 1.
    void Show(TurnPlay mark, qb::Vec2 centre, float side, bool animated);
    void Hide();
    // Scale 1 -> 1.2 -> 1 over `duration`, after `delay`.
    void Pulse(float delay, float duration, float peak);

    void Draw(Renderer& r) override;

    TurnPlay symbol = TurnPlay::X;
    bool blocked = false;  // a dead pre-placed cell: drawn as a blocked tile, never pulses
};

}  // namespace qb::tictactoe
