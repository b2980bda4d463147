#pragma once
// One side's card above the board: its piece with the side's symbol, its name and a line under it. The side
// to move is raised with a border in its colour; the other side rests dimmed, so whose turn it is shows at a
// glance without reading.
#include <string>

#include "games/connect_four/Piece.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace qb::connect_four {

class PlayerChip : public Panel {
  public:
    static constexpr float kSwitchSeconds = 0.15f;

    PlayerChip(std::string name, Piece piece);
    const char* TypeName() const override { return "PlayerChip"; }

    void SetTexts(const std::string& title, const std::string& subtitle);
    void SetToMove(bool toMove) { _toMove = toMove; }
    bool toMove() const { return _toMove; }
    Label* title() const { return _title; }

    void Layout() override;
    void Update() override;
    void Draw(Renderer& r) override;

  private:
    Piece _piece;
    bool _toMove = false;
    float _amount = 0;  // 0 resting, 1 to move
    Label* _title = nullptr;
    Label* _subtitle = nullptr;
};

}  // namespace qb::connect_four
