#pragma once
// A spinner: turns itself (and so its children) about the viewing axis at rotateSpeed degrees per second
// of smoothed frame time, so a hitch in the frame rate does not make it jump.
#include <array>
#include <string>

#include "platform/scene/Node.h"

namespace qb {

class Rotate : public Node {
  public:
    explicit Rotate(std::string name = {}) : Node(std::move(name)) {}
    const char* TypeName() const override { return "Rotate"; }

    float rotateSpeed = 360;  // one turn per second

    void Start() override;
    void Update() override;

  private:
    std::array<float, 3> _rotate{};  // degrees per second about x, y, z; a 2D node turns about z only
};

}  // namespace qb
