#include "shell/dialogs/EndBadge.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb {

namespace {
constexpr Color kWinTop = Color::Hex(0x16A34A), kWinBottom = Color::Hex(0x166534);
constexpr Color kLoseTop = Color::Hex(0x475569), kLoseBottom = Color::Hex(0x1E293B);
constexpr Color kStar = Color::Hex(0xFACC15);
}  // namespace

EndBadge::EndBadge() : Node("BadgeWin") {}

void EndBadge::SetKind(Kind kind) {
    _kind = kind;
    SetName(kind == Kind::Win ? "BadgeWin" : kind == Kind::Draw ? "BadgeDraw" : "BadgeLose");
}

Color EndBadge::Top(Kind kind) {
    return kind == Kind::Win ? kWinTop : kind == Kind::Draw ? style::kAccent : kLoseTop;
}

Color EndBadge::Bottom(Kind kind) {
    return kind == Kind::Win ? kWinBottom : kind == Kind::Draw ? style::kAccentDark : kLoseBottom;
}

void EndBadge::Draw(Renderer& r) {
    const float s = std::min(size.x, size.y) / 2;
    r.FillCircle({0, 0}, s, Color(1, 1, 1, 0.22f) * tint);
    const Color c = (_kind == Kind::Win ? kStar : Color::White()) * tint;
    switch (_kind) {
        case Kind::Win: {
            constexpr float kPi = 3.14159265f;
            Vec2 outer[5], inner[5];
            for (int i = 0; i < 5; ++i) {
                float a = -kPi / 2 + i * 2 * kPi / 5;
                outer[i] = Vec2(std::cos(a), std::sin(a)) * (s * 0.72f);
                inner[i] = Vec2(std::cos(a + kPi / 5), std::sin(a + kPi / 5)) * (s * 0.3f);
            }
            r.FillPolygon(inner, c);
            for (int i = 0; i < 5; ++i) {
                Vec2 tip[3] = {inner[(i + 4) % 5], outer[i], inner[i]};
                r.FillPolygon(tip, c);
            }
            break;
        }
        case Kind::Draw:
            r.FillRoundedRect({-s * 0.45f, -s * 0.28f, s * 0.9f, s * 0.18f}, s * 0.09f, c);
            r.FillRoundedRect({-s * 0.45f, s * 0.1f, s * 0.9f, s * 0.18f}, s * 0.09f, c);
            break;
        case Kind::Lose:
            r.DrawLine({-s * 0.32f, -s * 0.32f}, {s * 0.32f, s * 0.32f}, s * 0.18f, c);
            r.DrawLine({-s * 0.32f, s * 0.32f}, {s * 0.32f, -s * 0.32f}, s * 0.18f, c);
            break;
    }
}

}  // namespace qb
