#pragma once
// The surface that reads swipes from touch or mouse drags. Only the first pointer down counts. Positions
// reach the board as screen pixels with y growing upwards, so its 50-pixel threshold means the same finger
// travel on every screen whatever the canvas scale.
#include "games/g2048/TileBoard.h"
#include "games/g2048/Vector2.h"
#include "platform/device/Application.h"
#include "platform/scene/Node.h"

namespace qb::g2048 {

class SwipeInput : public Node {
  public:
    explicit SwipeInput(TileBoard& board);
    const char* TypeName() const override { return "SwipeArea"; }

    // Canvas units (y down) to screen pixels (y up) for the given canvas fit.
    static Vector2 ToScreenPixels(Vec2 canvas, const CanvasFit& fit);

    void PointerDown(const PointerEvent& e) override;
    void PointerUp(const PointerEvent& e) override;
    void Drag(const PointerEvent& e) override;

  protected:
    bool WantsDrag() const override { return true; }

  private:
    Vector2 ToScreen(Vec2 canvas) const;

    TileBoard& _board;
    int _pointer = -1;  // the first pointer down, until it is released
};

}  // namespace qb::g2048
