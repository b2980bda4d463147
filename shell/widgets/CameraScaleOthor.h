#pragma once
// Picks the orthographic camera size from the screen's aspect: tall phones and tablets get their own
// sizes, screens in between keep the size the scene was made with. The platform has no camera object, so
// the size is a plain value the 2D view reads.
#include <string>

#include "platform/scene/Node.h"

namespace qb {

class CameraScaleOthor : public Node {
  public:
    explicit CameraScaleOthor(std::string name = {}) : Node(std::move(name)) {}
    const char* TypeName() const override { return "CameraScaleOthor"; }

    float orthographicSize = 5;  // the camera's size
    float _tabletSize = 5;
    float _tallSize = 5;
    float ratioNormal = 1.8f;
    float ratioTablet = 1.5f;

    void Start() override;
    void Apply(int screenWidth, int screenHeight);
    // The size for a screen, or `currentSize` when neither rule applies.
    static float ChooseSize(float ratio, float ratioNormal, float ratioTablet, float tallSize,
                            float tabletSize, float currentSize);
};

}  // namespace qb
