#pragma once
// The camera around the board: a pivot over the board's centre with a pitch and a yaw, and the camera at a
// distance behind it. Pointer input sets the wanted angles and distance; every frame the camera eases
// towards them.
#include "platform/core/Geometry.h"
#include "platform/core/Math3D.h"

namespace qb::checkers {

struct CameraSettings {
    float mouseSensitivity = 0.25f;  // degrees per canvas unit of pointer motion
    float scrollSensitivity = 1.0f;  // distance per wheel notch
    float minViewingAngle = 30.0f;   // pitch limits, degrees below the horizon
    float maxViewingAngle = 89.0f;
    float rotationSmoothing = 8.0f;
    float scrollSmoothing = 8.0f;
    float initialRotation = 64.0f;
};

class CameraMover {
  public:
    explicit CameraMover(int boardSize, CameraSettings settings = {});

    // Secondary-button or two-finger drag: right turns the board, up lowers the view towards the horizon.
    void Rotate(Vec2 pointerDelta);
    // Wheel or pinch: positive comes closer.
    void Zoom(float wheel);
    // After every other update of the frame.
    void LateUpdate(float deltaTime);

    float Pitch() const { return _pitch; }
    float Yaw() const { return _yaw; }
    float Distance() const { return _localOffset; }
    float WantedPitch() const { return _wantedPitch; }
    float WantedYaw() const { return _wantedYaw; }
    float WantedDistance() const { return _wantedOffset; }
    float MinOffset() const { return _minOffset; }
    float MaxOffset() const { return _maxOffset; }

    Vec3 Pivot() const { return _pivot; }
    Vec3 Eye() const;
    Mat4 View() const;
    // Fits the board's width into the view whatever the shape of the viewport.
    Mat4 Projection(float aspect) const;
    Mat4 ViewProjection(float aspect) const { return Projection(aspect) * View(); }

  private:
    CameraSettings _settings;
    Vec3 _pivot;
    float _minOffset;
    float _maxOffset;
    float _localOffset;
    float _wantedOffset;
    float _pitch;
    float _yaw = 0;
    float _wantedPitch;
    float _wantedYaw = 0;
};

}  // namespace qb::checkers
