#include "games/carrom/ui/CarromArt.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "shell/style/Palettes.h"

namespace qb::carrom {
namespace {

constexpr float kPi = 3.14159265358979f;

// Faint wavy grain across a rectangle, the same every frame.
void DrawGrain(Renderer& r, const Rect& area, bool horizontal, float spacing, Color c, float width) {
    const float length = horizontal ? area.w : area.h;
    const float across = horizontal ? area.h : area.w;
    const int lines = static_cast<int>(across / spacing);
    for (int i = 0; i <= lines; ++i) {
        const float base = (static_cast<float>(i) + 0.5f) * spacing;
        const float phase = static_cast<float>((i * 37) % 11);
        const float amp = spacing * (0.25f + 0.05f * static_cast<float>((i * 13) % 5));
        const int segments = 14;
        Vec2 prev;
        for (int k = 0; k <= segments; ++k) {
            const float t = length * static_cast<float>(k) / segments;
            const float off = base + amp * std::sin(t / length * 5.0f + phase);
            const Vec2 p = horizontal ? Vec2{area.x + t, area.y + std::fmin(across, std::fmax(0.0f, off))}
                                      : Vec2{area.x + std::fmin(across, std::fmax(0.0f, off)), area.y + t};
            if (k > 0) r.DrawLine(prev, p, width, c, false);
            prev = p;
        }
    }
}

void DrawBaseline(Renderer& r, Vec2 centre, float u, bool horizontal, float sign) {
    const float y = sign * BoardSpec::kBaselineY;
    const float half = BoardSpec::kSliderHalf;
    const float gap = 0.16f;  // the two lines of a baseline frame the striker's path
    const float lineW = std::max(1.0f, 0.012f * u);
    auto P = [&](float along, float off) {
        return horizontal ? centre + Vec2{along, y + off} * u : centre + Vec2{y + off, along} * u;
    };
    r.DrawLine(P(-half, -gap), P(half, -gap), lineW, CarromArt::kInk);
    r.DrawLine(P(-half, gap), P(half, gap), lineW, CarromArt::kInk);
    for (float end : {-half, half}) {
        r.FillCircle(P(end, 0), gap * u, CarromArt::kInkRed);
        r.StrokeCircle(P(end, 0), gap * u, lineW, CarromArt::kInk);
        r.StrokeCircle(P(end, 0), gap * 0.55f * u, lineW, CarromArt::kInk);
    }
}

}  // namespace

void CarromArt::DrawTable(Renderer& r, Vec2 c, float u) {
    const float h = BoardSpec::kHalf, rail = BoardSpec::kRail;
    const Rect frame{c.x - (h + rail) * u, c.y - (h + rail) * u, 2 * (h + rail) * u, 2 * (h + rail) * u};
    const Rect surface{c.x - h * u, c.y - h * u, 2 * h * u, 2 * h * u};

    r.DrawShadow(frame, 0.12f * u, 0.25f * u, Color(0.1f, 0.05f, 0.0f, 0.45f));
    r.FillRoundedRect(frame, 0.12f * u, kRailWood);
    // Grain inside the rounded corners only.
    const Rect grain{frame.x + 0.12f * u, frame.y, frame.w - 0.24f * u, frame.h};
    DrawGrain(r, grain, true, 0.07f * u, kRailWoodLight.WithAlpha(0.55f), std::max(1.0f, 0.01f * u));
    // A lighter bevel on the rails' outer and inner edges.
    r.StrokeRoundedRect(frame, 0.12f * u, std::max(1.5f, 0.025f * u), Color::Hex(0x8C5A2E));
    const Rect lip{surface.x - 0.06f * u, surface.y - 0.06f * u, surface.w + 0.12f * u,
                   surface.h + 0.12f * u};
    r.FillRect(lip, Color::Hex(0x3E220F));

    r.FillRectGradient(surface, kSurface, kSurfaceDark);
    DrawGrain(r, surface, true, 0.09f * u, Color::Hex(0xB98A4E, 0.18f), std::max(1.0f, 0.008f * u));
    // The rails' shade on the cloth.
    r.FillRectGradient({surface.x, surface.y, surface.w, 0.06f * u}, Color(0, 0, 0, 0.22f),
                       Color(0, 0, 0, 0));

    const float lineW = std::max(1.0f, 0.012f * u);
    for (float sign : {-1.0f, 1.0f}) {
        DrawBaseline(r, c, u, true, sign);
        DrawBaseline(r, c, u, false, sign);
    }
    // Corner arrows from the baselines' ends towards the pockets.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const Vec2 from = c + Vec2{sx * 0.75f, sy * 0.75f} * u;
            const Vec2 to = c + Vec2{sx * 1.45f, sy * 1.45f} * u;
            r.DrawLine(from, to, lineW, kInk);
            const Vec2 back = c + Vec2{sx * 1.36f, sy * 1.36f} * u;
            r.DrawLine(to, back + Vec2{sx * 0.06f, -sy * 0.06f} * u, lineW, kInk);
            r.DrawLine(to, back + Vec2{-sx * 0.06f, sy * 0.06f} * u, lineW, kInk);
            r.StrokeCircle(c + Vec2{sx * 0.7f, sy * 0.7f} * u, 0.05f * u, lineW, kInk);
        }
    // The centre design: two rings and an eight-point star.
    r.StrokeCircle(c, 0.62f * u, lineW, kInk);
    r.StrokeCircle(c, 0.56f * u, lineW, kInk);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        const Vec2 tip = c + Vec2{std::cos(a), std::sin(a)} * (0.5f * u);
        const Vec2 l = c + Vec2{std::cos(a + 0.35f), std::sin(a + 0.35f)} * (0.16f * u);
        const Vec2 rr = c + Vec2{std::cos(a - 0.35f), std::sin(a - 0.35f)} * (0.16f * u);
        const Vec2 star[] = {c, l, tip, rr};
        r.FillPolygon(star, (i % 2 ? kInk : kInkRed).WithAlpha(0.55f));
    }
    r.StrokeCircle(c, 0.12f * u, lineW, kInkRed);

    for (Vec2 p : CarromBoard::Pockets()) {
        const Vec2 at = c + p * u;
        const float pr = BoardSpec::kPocketRadius * u;
        r.FillCircle(at, pr * 1.18f, Color::Hex(0x2A170A));
        r.FillCircle(at, pr, Color::Hex(0x0D0806));
        r.StrokeCircle(at, pr * 0.92f, std::max(1.0f, 0.015f * u), Color::Hex(0x3A2A20));
    }
}

namespace {
// White, black, the queen, the striker's rings.
Color CoinPaint(int index) {
    return style::PaletteColor(style::PaletteRole::CarromCoins, index);
}
}  // namespace

void CarromArt::DrawCoin(Renderer& r, Vec2 at, float radius, CoinKind kind, float opacity) {
    Color base, rim, ring, shine;
    switch (kind) {
        case CoinKind::White:
            base = CoinPaint(0), rim = Color::Hex(0xBFA57A), ring = Color::Hex(0xD6C29C);
            shine = Color(1, 1, 1, 0.55f);
            break;
        case CoinKind::Black:
            base = CoinPaint(1), rim = Color::Hex(0x5E564E), ring = Color::Hex(0x4A433D);
            shine = Color(1, 1, 1, 0.18f);
            break;
        case CoinKind::Red:
            base = CoinPaint(2), rim = Color::Hex(0x7E140F), ring = Color::Hex(0xE0584F);
            shine = Color(1, 1, 1, 0.3f);
            break;
    }
    auto a = [opacity](Color col) { return col.WithAlpha(col.a * opacity); };
    r.FillCircle(at + Vec2{radius * 0.12f, radius * 0.18f}, radius, a(Color(0.1f, 0.05f, 0, 0.35f)));
    r.FillCircle(at, radius, a(base));
    r.StrokeCircle(at, radius * 0.94f, std::max(1.0f, radius * 0.12f), a(rim));
    r.StrokeCircle(at, radius * 0.62f, std::max(1.0f, radius * 0.1f), a(ring));
    r.StrokeCircle(at, radius * 0.32f, std::max(1.0f, radius * 0.07f), a(ring));
    r.FillEllipse(at - Vec2{radius * 0.35f, radius * 0.4f}, {radius * 0.32f, radius * 0.2f}, a(shine));
}

void CarromArt::DrawStriker(Renderer& r, Vec2 at, float radius, float opacity) {
    auto a = [opacity](Color col) { return col.WithAlpha(col.a * opacity); };
    r.FillCircle(at + Vec2{radius * 0.1f, radius * 0.16f}, radius, a(Color(0.1f, 0.05f, 0, 0.4f)));
    r.FillCircle(at, radius, a(Color::Hex(0xF7F4EC)));
    r.StrokeCircle(at, radius * 0.95f, std::max(1.0f, radius * 0.1f), a(CoinPaint(3)));
    r.StrokeCircle(at, radius * 0.7f, std::max(1.0f, radius * 0.05f), a(CoinPaint(3)));
    for (int i = 0; i < 6; ++i) {
        const float ang = static_cast<float>(i) * kPi / 3;
        const Vec2 tip = at + Vec2{std::cos(ang), std::sin(ang)} * (radius * 0.55f);
        const Vec2 l = at + Vec2{std::cos(ang + 0.5f), std::sin(ang + 0.5f)} * (radius * 0.18f);
        const Vec2 rr = at + Vec2{std::cos(ang - 0.5f), std::sin(ang - 0.5f)} * (radius * 0.18f);
        const Vec2 star[] = {at, l, tip, rr};
        r.FillPolygon(star, a(Color::Hex(0xC4251D)));
    }
    r.FillEllipse(at - Vec2{radius * 0.35f, radius * 0.42f}, {radius * 0.3f, radius * 0.18f},
                  a(Color(1, 1, 1, 0.5f)));
}

void CarromArt::DrawHeart(Renderer& r, Vec2 at, float size, bool full) {
    const Color c = full ? Color::Hex(0xDC2626) : Color::Hex(0xCBD2DC);
    const float lobe = size * 0.28f;
    r.FillCircle(at + Vec2{-lobe, -lobe * 0.4f}, lobe, c);
    r.FillCircle(at + Vec2{lobe, -lobe * 0.4f}, lobe, c);
    const Vec2 tri[] = {at + Vec2{-2 * lobe + lobe * 0.05f, -lobe * 0.1f},
                        at + Vec2{2 * lobe - lobe * 0.05f, -lobe * 0.1f}, at + Vec2{0, size * 0.5f}};
    r.FillPolygon(tri, c);
}

void CarromArt::DrawHubIcon(Renderer& r, float e) {
    const float u = e / (BoardSpec::kHalf + BoardSpec::kRail);
    DrawTable(r, {0, 0}, u);
    const float cr = BoardSpec::kCoinRadius * u * 1.6f;
    DrawCoin(r, {0, 0}, cr, CoinKind::Red);
    DrawCoin(r, {-cr * 2.1f, 0}, cr, CoinKind::White);
    DrawCoin(r, {cr * 2.1f, 0}, cr, CoinKind::Black);
    DrawCoin(r, {-cr * 1.05f, -cr * 1.8f}, cr, CoinKind::Black);
    DrawCoin(r, {cr * 1.05f, -cr * 1.8f}, cr, CoinKind::White);
    DrawCoin(r, {-cr * 1.05f, cr * 1.8f}, cr, CoinKind::Black);
    DrawCoin(r, {cr * 1.05f, cr * 1.8f}, cr, CoinKind::White);
    DrawStriker(r, {0.6f * e, 0.62f * e}, BoardSpec::kStrikerRadius * u * 1.6f);
}

}  // namespace qb::carrom
