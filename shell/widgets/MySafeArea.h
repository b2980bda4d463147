#pragma once
// A full-screen panel that keeps its content out of the notch and the home-indicator strip: it stretches
// over its parent with the vertical safe-area insets as its top and bottom margins. Horizontal insets are
// left alone.
#include <string>

#include "platform/ui/Panel.h"

namespace qb {

// The safe area as a rectangle in screen pixels, measured from the bottom edge of the screen.
struct SafeAreaRect {
    float yMin = 0;
    float height = 0;
};

class MySafeArea : public Panel {
  public:
    explicit MySafeArea(std::string name = {});
    const char* TypeName() const override { return "MySafeArea"; }

    // Units per screen height of the interface scaler. 0 takes the canvas height of the current screen.
    float referenceHeight = 0;
    float bottomUnits = 0;
    float topUnits = 0;

    void Start() override;
    // Reads the device's safe area and screen size and applies them.
    void ApplySafeArea();
    // Sets bottomUnits / topUnits from a pixel safe area on a screen `screenHeight` pixels high.
    void Apply(const SafeAreaRect& safeArea, float screenHeight, float unitsPerScreenHeight);

    // The device's safe-area insets (canvas units) as a pixel rectangle on a screen of the given size.
    static SafeAreaRect DeviceSafeAreaPixels(int screenWidth, int screenHeight);
};

}  // namespace qb
