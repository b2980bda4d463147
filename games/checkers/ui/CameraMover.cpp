#include "games/checkers/ui/CameraMover.h"

#include <algorithm>
#include <cmath>

#include "games/checkers/ui/BoardSpace.h"

namespace qb::checkers {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kSqrt2 = 1.4142135f;
// tan of half the horizontal view angle: the frame's near corners stay inside at the widest distance.
constexpr float kHalfWidthTan = 0.58f;
// and vertically the near edge stays in at any pitch (its worst case is about 0.54, on 6 x 6).
constexpr float kMinHalfHeightTan = 0.56f;
}  // namespace

CameraMover::CameraMover(int boardSize, CameraSettings settings)
    : _settings(settings),
      _pivot(ToWorld({(boardSize - 1) * 0.5f, 0, (boardSize - 1) * 0.5f})),
      _minOffset(boardSize * kSqrt2 / 10),
      _maxOffset(boardSize * kSqrt2),
      _localOffset(_maxOffset),
      _wantedOffset(_maxOffset),
      _pitch(settings.initialRotation),
      _wantedPitch(settings.initialRotation) {}

void CameraMover::Rotate(Vec2 pointerDelta) {
    _wantedYaw += pointerDelta.x * _settings.mouseSensitivity;
    // Canvas y grows downwards, so an upward drag is a positive vertical motion.
    _wantedPitch -= -pointerDelta.y * _settings.mouseSensitivity;
    _wantedPitch = std::clamp(_wantedPitch, _settings.minViewingAngle, _settings.maxViewingAngle);
}

void CameraMover::Zoom(float wheel) {
    _wantedOffset = std::clamp(_wantedOffset - wheel * _settings.scrollSensitivity, _minOffset, _maxOffset);
}

void CameraMover::LateUpdate(float deltaTime) {
    const float zoom = std::clamp(_settings.scrollSmoothing * deltaTime, 0.0f, 1.0f);
    _localOffset += (_wantedOffset - _localOffset) * zoom;
    const float turn = std::clamp(_settings.rotationSmoothing * deltaTime, 0.0f, 1.0f);
    _pitch += (_wantedPitch - _pitch) * turn;
    _yaw += (_wantedYaw - _yaw) * turn;
}

Vec3 CameraMover::Eye() const {
    const float pitch = _pitch * kDegToRad, yaw = _yaw * kDegToRad;
    // Looking from the pivot's back: at yaw 0 from White's side up the rows.
    const BoardPosition forward{std::sin(yaw) * std::cos(pitch), -std::sin(pitch),
                                std::cos(yaw) * std::cos(pitch)};
    return _pivot - ToWorld(forward) * _localOffset;
}

Mat4 CameraMover::View() const {
    return Mat4::LookAt(Eye(), _pivot, {0, 1, 0});
}

Mat4 CameraMover::Projection(float aspect) const {
    aspect = std::max(aspect, 0.1f);
    const float halfHeightTan = std::max(kHalfWidthTan / aspect, kMinHalfHeightTan);
    const float fovY = 2 * std::atan(halfHeightTan) / kDegToRad;
    return Mat4::Perspective(fovY, aspect, 0.05f, _maxOffset * 3 + 10);
}

}  // namespace qb::checkers
