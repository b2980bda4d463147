#include "shell/style/tests/ColorVisionModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qb::style::testing {

namespace {
using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr Mat3 kRgbToXyz = {{{0.4124564, 0.3575761, 0.1804375},
                             {0.2126729, 0.7151522, 0.0721750},
                             {0.0193339, 0.1191920, 0.9503041}}};
constexpr Mat3 kXyzToLms = {{{0.4002, 0.7076, -0.0808}, {-0.2263, 1.1653, 0.0457}, {0, 0, 0.9182}}};

Vec3 Apply(const Mat3& m, const Vec3& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Mat3 Multiply(const Mat3& a, const Mat3& b) {
    Mat3 out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) out[i][j] += a[i][k] * b[k][j];
    return out;
}

Mat3 Inverse(const Mat3& m) {
    const double a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
                 h = m[2][1], i = m[2][2];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    return {{{(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det},
             {(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det},
             {(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det}}};
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const Vec3& a, const Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double ToEncoded(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

Vec3 Linear(Color c) {
    return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
}

struct Cones {
    Mat3 toLms, toRgb;
    Vec3 white, redGreenPlane, tritanSide, tritanRed, tritanCyan;
    Cones() {
        toLms = Multiply(kXyzToLms, kRgbToXyz);
        toRgb = Inverse(toLms);
        white = Apply(toLms, {1, 1, 1});
        redGreenPlane = Cross(white, Apply(toLms, {0, 0, 1}));
        tritanSide = Cross(white, {0, 0, 1});
        tritanRed = Cross(white, Apply(toLms, {1, 0, 0}));
        tritanCyan = Cross(white, Apply(toLms, {0, 1, 1}));
    }
};

const Cones& TheCones() {
    static const Cones cones;
    return cones;
}

// The cone `lost` put back on the plane through the origin with normal `n`.
Vec3 OntoPlane(Vec3 lms, int lost, const Vec3& n) {
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        if (i != lost) sum += n[i] * lms[i];
    lms[lost] = -sum / n[lost];
    return lms;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
}  // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return "normal";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    return "";
}

Color Simulate(Color srgb, Vision vision) {
    if (vision == Vision::Normal) return srgb;
    const Cones& k = TheCones();
    Vec3 lms = Apply(k.toLms, Linear(srgb));
    switch (vision) {
        case Vision::Protanopia:
            lms = OntoPlane(lms, 0, k.redGreenPlane);
            break;
        case Vision::Deuteranopia:
            lms = OntoPlane(lms, 1, k.redGreenPlane);
            break;
        case Vision::Tritanopia: {
            const bool redSide = Dot(k.tritanSide, lms) * Dot(k.tritanSide, Apply(k.toLms, {1, 0, 0})) >= 0;
            lms = OntoPlane(lms, 2, redSide ? k.tritanRed : k.tritanCyan);
            break;
        }
        case Vision::Normal:
            break;
    }
    const Vec3 rgb = Apply(k.toRgb, lms);
    return {static_cast<float>(ToEncoded(rgb[0])), static_cast<float>(ToEncoded(rgb[1])),
            static_cast<float>(ToEncoded(rgb[2])), srgb.a};
}

Lab ToLab(Color srgb) {
    Vec3 xyz = Apply(kRgbToXyz, Linear(srgb));
    const Vec3 white = {0.95047, 1.0, 1.08883};
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(xyz[0] / white[0]), fy = f(xyz[1] / white[1]), fz = f(xyz[2] / white[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE2000(const Lab& x, const Lab& y) {
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = std::atan2(b, a) * 180 / std::numbers::pi;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
    const double dL = y.L - x.L, dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));
    const double lMean = (x.L + y.L) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        hMean = (h1 + h2) / 2;
        if (std::fabs(h1 - h2) > 180) hMean += h1 + h2 < 360 ? 180 : -180;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

Color Over(Color top, float alpha, Color under) {
    return Color::Lerp(under, top, alpha).WithAlpha(1);
}

}  // namespace qb::style::testing
