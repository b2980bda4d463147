#pragma once
// A ring of dots fading round the circle, like a comet's tail; turned by the shell's Rotate.
#include "platform/scene/Node.h"

namespace qb::checkers {

class SpinnerDots : public Node {
  public:
    SpinnerDots() : Node("SpinnerDots") {}
    void Draw(Renderer& r) override;
};

}  // namespace qb::checkers
