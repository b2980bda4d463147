#pragma once
// A camera that orbits a target point about the vertical axis: slowly on its own, or by a horizontal drag
// that does not begin over an interface element. The platform has no 3D camera object, so the camera is
// kept as plain values (position, yaw in degrees) that a 3D view reads each frame.
#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace qb {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vec3&) const = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct CameraTouch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    bool overInterface = false;  // the touch began over an interface element
};

class CameraController : public Node {
  public:
    static constexpr float kIdleDegreesPerFrame = 0.035f;

    explicit CameraController(std::string name = {});
    const char* TypeName() const override { return "CameraController"; }

    Vec3 target;
    Vec3 position{0, 0, -10};
    float yaw = 0;  // degrees turned about the vertical axis, clockwise seen from above
    bool isRotate = false;
    float speed_ = 2;
    Vec2 previousPos;

    // One frame: the touch of this frame (if any), then the idle orbit when no drag is in progress.
    void Tick(const std::optional<CameraTouch>& touch);
    void HandleTouch(const CameraTouch& touch);
    // Turns the camera about the vertical axis through `target`.
    void Orbit(float degrees);

    void Update() override;

  private:
    std::optional<CameraTouch> PollTouch();
    std::optional<int> _trackedPointer;
    Vec2 _lastPolled;
};

}  // namespace qb
