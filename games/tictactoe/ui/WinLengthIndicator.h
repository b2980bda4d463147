#pragma once
// How many marks in a row win: one circle per mark and the number in words ("4 in a row").
#include "platform/ui/Label.h"

namespace qb::tictactoe {

class WinLengthIndicator : public Node {
  public:
    static constexpr float kHeight = 70;

    WinLengthIndicator();
    const char* TypeName() const override { return "WinLength"; }

    void SetCount(int circles);
    int Count() const { return _count; }

    void Layout() override;
    void Draw(Renderer& r) override;

  private:
    float CirclesWidth() const;

    int _count = 3;
    Label* _label = nullptr;
};

}  // namespace qb::tictactoe
