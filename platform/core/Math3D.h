#pragma once
// The small 3D maths behind a perspective view drawn with the 2D renderer: vectors, 4x4 matrices, the
// camera's look-at and perspective, projecting points onto a canvas rectangle and casting the pointer back
// into the scene as a ray. Right-handed like OpenGL: the camera looks down its -z, clip depth is -1..1.
#include <optional>

#include "platform/core/Geometry.h"

namespace qb {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    float Length() const;
    // The zero vector stays zero.
    Vec3 Normalized() const;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// Column-major, m[column * 4 + row]; points are column vectors, so A * B applies B first.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(Vec3 t);
    static Mat4 Scale(Vec3 s);
    // About the axis through the origin, counter-clockwise looking from the axis' positive end.
    static Mat4 RotationX(float degrees);
    static Mat4 RotationY(float degrees);
    // A view matrix: the eye at `eye` looking at `target`; `up` must not be parallel to the view line.
    static Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up);
    // Vertical field of view in degrees, width / height, near and far distances (0 < near < far).
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);

    Mat4 operator*(const Mat4& o) const;
    Vec4 Transform(Vec4 v) const;
    // The point with w = 1, divided by the resulting w (a projection's perspective divide).
    Vec3 TransformPoint(Vec3 p) const;
    // A direction: w = 0, no divide.
    Vec3 TransformDirection(Vec3 d) const;
    // Nothing when the matrix is singular.
    std::optional<Mat4> Inverse() const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 At(float t) const { return origin + direction * t; }
};

// Points p with Dot(normal, p) == distance.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;
    static Plane Horizontal(float height) { return {{0, 1, 0}, height}; }
};

struct ProjectedPoint {
    Vec2 canvas;  // inside `viewport` for points in view
    float depth;  // normalised device depth, -1 at the near plane to 1 at the far plane
};

// A scene point on the canvas rectangle the view fills; nothing for points behind the eye.
std::optional<ProjectedPoint> Project(const Mat4& viewProjection, Vec3 point, const Rect& viewport);
// The ray from the eye through a canvas point, given the inverse of the view-projection matrix.
Ray Unproject(const Mat4& inverseViewProjection, Vec2 canvas, const Rect& viewport);
// Distance along the ray to the plane; nothing when parallel or when the plane lies behind the origin.
std::optional<float> Intersect(const Ray& ray, const Plane& plane);

}  // namespace qb
