#pragma once
// One side's card beside its baseline: name, its colour's coin with the count credited out of nine, the red
// once covered, and the lives as hearts. The side to shoot is outlined.
#include <string>

#include "games/carrom/CarromRules.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"

namespace qb::carrom {

class SidePanel : public Node {
  public:
    SidePanel(std::string name, Side side);
    void Refresh(const std::string& player, const SideState& state, bool shooting);
    void Draw(Renderer& r) override;
    void Layout() override;

  private:
    Side _side;
    SideState _state;
    bool _shooting = false;
    Label* _txtName = nullptr;
    Label* _txtCoins = nullptr;
};

}  // namespace qb::carrom
