#pragma once
// Asked before a game in progress is left by the back arrow or the back key, as Forfeit asks before it
// gives the game away: leaving loses the game. Stay (or the back key again) keeps playing.
#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"

namespace qb::checkers {

class LeaveConfirmPanel : public Node {
  public:
    LeaveConfirmPanel();

    void Open();
    void Close();
    bool IsOpen() const { return activeSelf(); }

    std::function<void()> onLeave;

    void Layout() override;

  private:
    Panel* _card = nullptr;
};

}  // namespace qb::checkers
