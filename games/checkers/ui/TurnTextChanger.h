#pragma once
// The turn banner: "WHITE'S TURN" / "BLACK'S TURN", sliding in again on every "NextTurn".
#include "games/checkers/PawnColor.h"
#include "platform/ui/Label.h"

namespace qb::checkers {

class TurnTextChanger : public Label {
  public:
    TurnTextChanger();

    // The second argument is not used: the banner names the colour either way.
    void ChangeTurnText(PawnColor color, bool isCpu);
    // The banner's "NextTurn" animation.
    void SetTrigger(const char* trigger);
    void ShowResult(const std::string& text);

    void Update() override;

  private:
    float _age = -1;
};

}  // namespace qb::checkers
