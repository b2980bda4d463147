#include "games/ludo/ui/LudoArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/render/Renderer.h"
#include "shell/style/Palettes.h"
#include "shell/style/Style.h"

namespace qb::ludo {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

Vec2 Rotate(Vec2 v, float degrees) {
    const float a = degrees * kPi / 180;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}
}  // namespace

Color LudoArt::Paint(TokenType type) {
    switch (type) {
        case TokenType::Blue:
            return style::PaletteColor(style::PaletteRole::LudoSeats, 0);
        case TokenType::Red:
            return style::PaletteColor(style::PaletteRole::LudoSeats, 1);
        case TokenType::Green:
            return style::PaletteColor(style::PaletteRole::LudoSeats, 2);
        case TokenType::Yellow:
            return style::PaletteColor(style::PaletteRole::LudoSeats, 3);
    }
    return style::kAccent;
}

Color LudoArt::Light(TokenType type) {
    return Color::Lerp(Paint(type), Color::White(), 0.72f);
}

Color LudoArt::Dark(TokenType type) {
    return Color::Lerp(Paint(type), Color::Black(), 0.35f);
}

void LudoArt::DrawSymbol(Renderer& r, TokenType type, Vec2 c, float s, Color color) {
    switch (type) {
        case TokenType::Blue:
            r.StrokeCircle(c, s * 0.42f, s * 0.2f, color);
            break;
        case TokenType::Red:
            r.FillRoundedRect({c.x - s * 0.4f, c.y - s * 0.4f, s * 0.8f, s * 0.8f}, s * 0.1f, color);
            break;
        case TokenType::Green: {
            const std::array<Vec2, 3> tri{Vec2{c.x, c.y - s * 0.5f}, Vec2{c.x + s * 0.5f, c.y + s * 0.38f},
                                          Vec2{c.x - s * 0.5f, c.y + s * 0.38f}};
            r.FillPolygon(tri, color);
            break;
        }
        case TokenType::Yellow: {
            const std::array<Vec2, 4> diamond{Vec2{c.x, c.y - s * 0.52f}, Vec2{c.x + s * 0.42f, c.y},
                                              Vec2{c.x, c.y + s * 0.52f}, Vec2{c.x - s * 0.42f, c.y}};
            r.FillPolygon(diamond, color);
            break;
        }
    }
}

void LudoArt::DrawToken(Renderer& r, TokenType type, Vec2 c, float radius) {
    r.FillEllipse({c.x, c.y + radius * 0.22f}, {radius * 1.02f, radius * 0.9f}, style::kShadow);
    r.FillCircle(c, radius, Dark(type));
    r.FillCircle({c.x, c.y - radius * 0.06f}, radius * 0.9f, Paint(type));
    r.FillCircle({c.x, c.y - radius * 0.06f}, radius * 0.64f, Color::White());
    DrawSymbol(r, type, {c.x, c.y - radius * 0.06f}, radius * 0.85f, Dark(type));
}

void LudoArt::DrawStar(Renderer& r, Vec2 c, float outer, Color color) {
    // Five points around a pentagon: convex pieces only.
    const float inner = outer * 0.45f;
    std::array<Vec2, 5> core;
    for (int i = 0; i < 5; ++i) {
        const float a = (-90 + 72 * i + 36) * kPi / 180;
        core[static_cast<std::size_t>(i)] = {c.x + inner * std::cos(a), c.y + inner * std::sin(a)};
    }
    r.FillPolygon(core, color);
    for (int i = 0; i < 5; ++i) {
        const float a = (-90 + 72 * i) * kPi / 180;
        const std::array<Vec2, 3> tip{Vec2{c.x + outer * std::cos(a), c.y + outer * std::sin(a)},
                                      core[static_cast<std::size_t>(i)],
                                      core[static_cast<std::size_t>((i + 4) % 5)]};
        r.FillPolygon(tip, color);
    }
}

void LudoArt::DrawArrow(Renderer& r, Vec2 c, Vec2 d, float s, Color color) {
    const float len = std::max(d.Length(), 1e-4f);
    d = d / len;
    const Vec2 n{-d.y, d.x};
    const Vec2 tip = c + d * (s * 0.5f);
    const Vec2 base = c - d * (s * 0.1f);
    const std::array<Vec2, 3> head{tip, base + n * (s * 0.42f), base - n * (s * 0.42f)};
    r.FillPolygon(head, color);
    r.DrawLine(c - d * (s * 0.5f), base, s * 0.2f, color, false);
}

void LudoArt::DrawDie(Renderer& r, Vec2 c, float side, int face, float degrees, Color rim) {
    const float h = side / 2;
    std::array<Vec2, 4> corners{Vec2{-h, -h}, Vec2{h, -h}, Vec2{h, h}, Vec2{-h, h}};
    std::array<Vec2, 4> shadow, body;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 p = Rotate(corners[i], degrees);
        shadow[i] = c + p * 1.04f + Vec2{0, side * 0.06f};
        body[i] = c + p;
    }
    r.FillPolygon(shadow, style::kShadow);
    r.FillPolygon(body, rim);
    std::array<Vec2, 4> inner;
    for (std::size_t i = 0; i < 4; ++i) inner[i] = c + Rotate(corners[i] * 0.86f, degrees);
    r.FillPolygon(inner, Color::White());
    static const std::array<std::array<Vec2, 6>, 7> pips{{
        {},
        {{{0, 0}}},
        {{{-1, -1}, {1, 1}}},
        {{{-1, -1}, {0, 0}, {1, 1}}},
        {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}},
        {{{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}},
        {{{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}},
    }};
    if (face < 1 || face > 6) return;
    for (int i = 0; i < face; ++i)
        r.FillCircle(
            c + Rotate(pips[static_cast<std::size_t>(face)][static_cast<std::size_t>(i)] * (side * 0.25f),
                       degrees),
            side * 0.09f, style::kLightRoles.text);  // the die is white in either theme
}

void LudoArt::DrawHubIcon(Renderer& r, float e) {
    // A little board: the four yards round a centre, and a die.
    const float q = e * 0.8f;
    const TokenType corners[] = {TokenType::Red, TokenType::Green, TokenType::Blue, TokenType::Yellow};
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0) ? -q : 0.04f * e;
        const float y = (i < 2) ? -q : 0.04f * e;
        r.FillRoundedRect({x, y, q * 0.94f, q * 0.94f}, q * 0.2f, Paint(corners[i]));
        r.FillCircle({x + q * 0.47f, y + q * 0.47f}, q * 0.24f, Color::White());
        DrawSymbol(r, corners[i], {x + q * 0.47f, y + q * 0.47f}, q * 0.3f, Dark(corners[i]));
    }
}

}  // namespace qb::ludo
