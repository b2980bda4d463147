#include "games/tictactoe/ui/TicTacToeArt.h"

#include <algorithm>
#include <cmath>

#include "games/tictactoe/WinningLine.h"
#include "platform/render/Renderer.h"
#include "shell/style/Palettes.h"

namespace qb::tictactoe {
namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

qb::Color TicTacToeArt::MarkColor(TurnPlay symbol) {
    // The usual marks are the rules' own colours (kColorX, kColorO); the palettes keep them.
    return style::PaletteColor(style::PaletteRole::TicTacToeMarks, symbol == TurnPlay::O ? 1 : 0);
}

void TicTacToeArt::DrawMark(Renderer& r, TurnPlay symbol, float side, float opacity) {
    const float half = side / 2;
    const float stroke = std::max(10.0f, side * 0.13f);
    const qb::Color c = MarkColor(symbol).WithAlpha(opacity);
    if (symbol == TurnPlay::X) {
        const float d = half * 0.84f;
        r.DrawLine({-d, -d}, {d, d}, stroke, c);
        r.DrawLine({-d, d}, {d, -d}, stroke, c);
    } else {
        r.StrokeCircle({0, 0}, half * 0.84f, stroke, c);
    }
}

void TicTacToeArt::DrawBlockedCell(Renderer& r, float side) {
    // A sunken slate tile with a padlock: plainly not a mark of either side.
    const float half = side / 2;
    const Rect tile{-half, -half, side, side};
    r.FillRoundedRect(tile, side * 0.14f, qb::Color::Hex(0x64748B));
    r.StrokeRoundedRect(tile, side * 0.14f, std::max(3.0f, side * 0.04f), qb::Color::Hex(0x475569));
    DrawPadlock(r, half * 0.55f, qb::Color::Hex(0xE2E8F0));
}

void TicTacToeArt::DrawHubIcon(Renderer& r, float extent) {
    const qb::Color line = qb::Color(1, 1, 1, 0.9f);
    const float third = extent * 2 / 3;
    const float w = extent * 0.09f;
    for (int i = 1; i <= 2; ++i) {
        const float at = -extent + third * static_cast<float>(i);
        r.DrawLine({at, -extent * 0.92f}, {at, extent * 0.92f}, w, line);
        r.DrawLine({-extent * 0.92f, at}, {extent * 0.92f, at}, w, line);
    }
    // An X and an O on white discs, so the marks keep their own colours on the tile.
    const qb::Vec2 xAt{-third, -third};
    const qb::Vec2 oAt{third, third};
    const qb::Vec2 x2At{0, 0};
    for (qb::Vec2 at : {xAt, oAt, x2At}) r.FillCircle(at, third * 0.42f, qb::Color::White());
    const float side = third * 0.7f;
    r.PushTransform(Affine::Translate(xAt));
    DrawMark(r, TurnPlay::X, side);
    r.PopTransform();
    r.PushTransform(Affine::Translate(x2At));
    DrawMark(r, TurnPlay::X, side);
    r.PopTransform();
    r.PushTransform(Affine::Translate(oAt));
    DrawMark(r, TurnPlay::O, side);
    r.PopTransform();
}

void TicTacToeArt::DrawPadlock(Renderer& r, float extent, qb::Color color) {
    const float bodyW = extent * 1.3f;
    const float bodyH = extent * 1.0f;
    r.StrokeCircle({0, -extent * 0.15f}, extent * 0.42f, extent * 0.2f, color);
    r.FillRoundedRect({-bodyW / 2, -extent * 0.1f, bodyW, bodyH}, extent * 0.18f, color);
}

void TicTacToeArt::DrawLevelIcon(Renderer& r, LevelTypeIcon icon, float extent, qb::Color color) {
    switch (icon) {
        case LevelTypeIcon::Timed: {
            r.StrokeCircle({0, 0}, extent * 0.8f, extent * 0.22f, color);
            r.DrawLine({0, 0}, {0, -extent * 0.5f}, extent * 0.18f, color);
            r.DrawLine({0, 0}, {extent * 0.38f, 0}, extent * 0.18f, color);
            break;
        }
        case LevelTypeIcon::Lock: {
            // A blocked square: the level has cells that are already taken.
            const float s = extent * 0.8f;
            r.FillRoundedRect({-s, -s, 2 * s, 2 * s}, s * 0.25f, color);
            const qb::Color cut = qb::Color(1, 1, 1, color.a);
            r.DrawLine({-s * 0.5f, -s * 0.5f}, {s * 0.5f, s * 0.5f}, s * 0.3f, cut);
            r.DrawLine({-s * 0.5f, s * 0.5f}, {s * 0.5f, -s * 0.5f}, s * 0.3f, cut);
            break;
        }
        case LevelTypeIcon::Game: {
            qb::Vec2 outer[5], inner[5];
            for (int i = 0; i < 5; ++i) {
                const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
                outer[i] = qb::Vec2(std::cos(a), std::sin(a)) * extent;
                inner[i] = qb::Vec2(std::cos(a + kPi / 5), std::sin(a + kPi / 5)) * (extent * 0.42f);
            }
            r.FillPolygon(inner, color);
            for (int i = 0; i < 5; ++i) {
                qb::Vec2 tip[3] = {inner[(i + 4) % 5], outer[i], inner[i]};
                r.FillPolygon(tip, color);
            }
            break;
        }
        case LevelTypeIcon::Normal: {
            const float w = extent * 0.16f;
            for (float at : {-extent / 3, extent / 3}) {
                r.DrawLine({at, -extent * 0.85f}, {at, extent * 0.85f}, w, color);
                r.DrawLine({-extent * 0.85f, at}, {extent * 0.85f, at}, w, color);
            }
            break;
        }
    }
}

}  // namespace qb::tictactoe
