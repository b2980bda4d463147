#pragma once
// One side's card above the board: its piece, its name label (punched when its turn comes), how many
// pieces it has left, and a highlight while it is to move.
#include <string>

#include "games/checkers/PawnColor.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace qb::checkers {

class PlayerCard : public Panel {
  public:
    PlayerCard(std::string name, PawnColor color, std::string labelName, std::string countName);

    void SetName(const std::string& text) { _txtName->SetText(text); }
    void SetCount(int pieces);
    void SetToMove(bool toMove);
    // The scale punch of the name label.
    void Punch();

    Label* NameLabel() const { return _txtName; }
    Label* CountLabel() const { return _txtCount; }

    void Update() override;
    void Layout() override;
    void Draw(Renderer& r) override;

  private:
    PawnColor _color;
    Label* _txtName;
    Label* _txtCount;
    float _punchAge = -1;
};

}  // namespace qb::checkers
