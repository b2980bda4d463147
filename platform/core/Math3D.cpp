#include "platform/core/Math3D.h"

#include <cmath>

namespace qb {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kEpsilon = 1e-7f;
}  // namespace

float Vec3::Length() const {
    return std::sqrt(Dot(*this, *this));
}

Vec3 Vec3::Normalized() const {
    const float length = Length();
    return length > kEpsilon ? *this / length : Vec3{};
}

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

Mat4 Mat4::RotationX(float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    Mat4 r;
    r.At(1, 1) = c;
    r.At(1, 2) = -s;
    r.At(2, 1) = s;
    r.At(2, 2) = c;
    return r;
}

Mat4 Mat4::RotationY(float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    Mat4 r;
    r.At(0, 0) = c;
    r.At(0, 2) = s;
    r.At(2, 0) = -s;
    r.At(2, 2) = c;
    return r;
}

Mat4 Mat4::LookAt(Vec3 eye, Vec3 target, Vec3 up) {
    const Vec3 f = (target - eye).Normalized();
    const Vec3 s = Vec3::Cross(f, up).Normalized();
    const Vec3 u = Vec3::Cross(s, f);
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(0, 1) = s.y;
    r.At(0, 2) = s.z;
    r.At(1, 0) = u.x;
    r.At(1, 1) = u.y;
    r.At(1, 2) = u.z;
    r.At(2, 0) = -f.x;
    r.At(2, 1) = -f.y;
    r.At(2, 2) = -f.z;
    r.At(0, 3) = -Vec3::Dot(s, eye);
    r.At(1, 3) = -Vec3::Dot(u, eye);
    r.At(2, 3) = Vec3::Dot(f, eye);
    return r;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fovYDegrees * kDegToRad / 2);
    Mat4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    r.At(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.At(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    r.At(3, 2) = -1;
    r.At(3, 3) = 0;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, column);
            r.At(row, column) = sum;
        }
    return r;
}

Vec4 Mat4::Transform(Vec4 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    const Vec4 r = Transform({p.x, p.y, p.z, 1});
    const float w = std::fabs(r.w) > kEpsilon ? r.w : kEpsilon;
    return {r.x / w, r.y / w, r.z / w};
}

Vec3 Mat4::TransformDirection(Vec3 d) const {
    const Vec4 r = Transform({d.x, d.y, d.z, 0});
    return {r.x, r.y, r.z};
}

std::optional<Mat4> Mat4::Inverse() const {
    // Cofactor expansion (the classic 4x4 adjugate), then one division by the determinant.
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    const double det =
        double(a[0]) * inv[0] + double(a[1]) * inv[4] + double(a[2]) * inv[8] + double(a[3]) * inv[12];
    if (std::fabs(det) < 1e-12) return std::nullopt;
    Mat4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] / det);
    return r;
}

std::optional<ProjectedPoint> Project(const Mat4& viewProjection, Vec3 point, const Rect& viewport) {
    const Vec4 clip = viewProjection.Transform({point.x, point.y, point.z, 1});
    if (clip.w <= kEpsilon) return std::nullopt;
    const float x = clip.x / clip.w, y = clip.y / clip.w;
    // Device y points up, the canvas' y down.
    return ProjectedPoint{
        {viewport.x + (x + 1) * 0.5f * viewport.w, viewport.y + (1 - y) * 0.5f * viewport.h},
        clip.z / clip.w};
}

Ray Unproject(const Mat4& inverseViewProjection, Vec2 canvas, const Rect& viewport) {
    const float x = viewport.w > 0 ? (canvas.x - viewport.x) / viewport.w * 2 - 1 : 0;
    const float y = viewport.h > 0 ? 1 - (canvas.y - viewport.y) / viewport.h * 2 : 0;
    const Vec3 nearPoint = inverseViewProjection.TransformPoint({x, y, -1});
    const Vec3 farPoint = inverseViewProjection.TransformPoint({x, y, 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

std::optional<float> Intersect(const Ray& ray, const Plane& plane) {
    const float facing = Vec3::Dot(plane.normal, ray.direction);
    if (std::fabs(facing) < kEpsilon) return std::nullopt;
    const float t = (plane.distance - Vec3::Dot(plane.normal, ray.origin)) / facing;
    if (t < 0) return std::nullopt;
    return t;
}

}  // namespace qb
