#pragma once
// The picture of a result: a star for a win, two bars for a draw, a cross for a loss, drawn on the
// background colours of that result. The node is named after its kind ("BadgeWin", "BadgeDraw",
// "BadgeLose"), so a look at the screen's tree tells which picture is shown.
#include "platform/scene/Node.h"

namespace qb {

class EndBadge : public Node {
  public:
    enum class Kind { Win, Draw, Lose };
    EndBadge();
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override;

    void SetKind(Kind kind);
    Kind kind() const { return _kind; }
    // The gradient behind the badge: green for a win, the neutral accent for a draw, slate for a loss.
    static Color Top(Kind kind);
    static Color Bottom(Kind kind);

  private:
    Kind _kind = Kind::Win;
};

}  // namespace qb
