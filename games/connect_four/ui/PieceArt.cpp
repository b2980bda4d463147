#include "games/connect_four/ui/PieceArt.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "shell/style/Palettes.h"

namespace qb::connect_four {

namespace {
constexpr Color kBlue = Color::Hex(0x2563EB);
constexpr Color kBlueShade = Color::Hex(0x1E3A8A);
constexpr Color kRed = Color::Hex(0xDC2626);
constexpr Color kRedShade = Color::Hex(0x7F1D1D);
constexpr Color kSymbol = Color(1, 1, 1, 0.92f);
constexpr int kCellPictureSize = 192;
constexpr float kMinPixels = 1.5f;

Color Fade(Color c, float alpha) {
    return c.WithAlpha(c.a * alpha);
}

// Discs and ellipses too small to see are skipped: the software renderer misdraws every later soft shadow
// once it has drawn a textured quad thinner than a pixel or two.
bool Visible(const Renderer& r, float radius) {
    return radius * r.viewScale() >= kMinPixels;
}
void Disc(Renderer& r, Vec2 c, float radius, Color color) {
    if (Visible(r, radius)) r.FillCircle(c, radius, color);
}
}  // namespace

Color PieceArt::Body(Piece piece) {
    return style::PaletteColor(style::PaletteRole::ConnectFourPieces, piece == Piece::Red ? 1 : 0);
}

Color PieceArt::Shade(Piece piece) {
    const Color body = Body(piece);
    if (body == kRed) return kRedShade;
    if (body == kBlue) return kBlueShade;
    return Color::Lerp(body, Color::Black(), 0.5f);
}

const char* PieceArt::SymbolName(Piece piece) {
    return piece == Piece::Red ? "Diamond" : "Ring";
}

void PieceArt::DrawSymbol(Renderer& r, Vec2 c, float radius, Piece piece, Color color) {
    if (piece == Piece::Red) {
        const float s = radius * 0.42f;
        const Vec2 diamond[4] = {{c.x, c.y - s}, {c.x + s, c.y}, {c.x, c.y + s}, {c.x - s, c.y}};
        r.FillPolygon(diamond, color);
    } else {
        // Two anti-aliased discs make a clean ring.
        Disc(r, c, radius * 0.40f, color);
        Disc(r, c, radius * 0.24f, Body(piece));
    }
}

void PieceArt::DrawPiece(Renderer& r, Vec2 c, float radius, Piece piece, float alpha) {
    if (piece == Piece::Empty) return;
    const Color body = Body(piece), shade = Shade(piece);
    Disc(r, c, radius, Fade(shade, alpha));
    Disc(r, c + Vec2(0, -radius * 0.05f), radius * 0.9f, Fade(body, alpha));
    Disc(r, c, radius * 0.7f, Fade(Color::Lerp(body, shade, 0.35f), alpha));
    Disc(r, c + Vec2(0, radius * 0.03f), radius * 0.64f, Fade(body, alpha));
    DrawSymbol(r, c, radius, piece, Fade(kSymbol, alpha));
    if (Visible(r, radius * 0.14f))
        r.FillEllipse(c + Vec2(-radius * 0.32f, -radius * 0.5f), {radius * 0.28f, radius * 0.14f},
                      Color(1, 1, 1, 0.22f * alpha));
}

void PieceArt::DrawHubIcon(Renderer& r, float extent) {
    // A small board of 4 x 3 holes with a diagonal coming together.
    const int columns = 4, rows = 3;
    const float cell = extent * 1.7f / columns;
    const Rect board{-cell * columns / 2 - cell * 0.2f, -cell * rows / 2 - cell * 0.2f,
                     cell * columns + cell * 0.4f, cell * rows + cell * 0.4f};
    r.FillRoundedRect({board.x, board.y + cell * 0.12f, board.w, board.h}, cell * 0.3f, kBoardEdge);
    r.FillRoundedRect(board, cell * 0.3f, kBoard);
    const Piece pieces[rows][columns] = {{Piece::Empty, Piece::Empty, Piece::Empty, Piece::Blue},
                                         {Piece::Empty, Piece::Red, Piece::Blue, Piece::Red},
                                         {Piece::Red, Piece::Blue, Piece::Blue, Piece::Red}};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Vec2 c{-cell * columns / 2 + cell * (column + 0.5f),
                         -cell * rows / 2 + cell * (row + 0.5f)};
            const Piece piece = pieces[row][column];
            if (piece == Piece::Empty)
                Disc(r, c, cell * 0.38f, kThrough);
            else
                DrawPiece(r, c, cell * 0.4f, piece);
        }
}

void PieceArt::DrawCellPicture(Image& out, int size) {
    out = Image(size, size);
    const float centre = size / 2.0f;
    const float hole = size * 0.40f;
    const float rim = size * 0.06f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float alpha = std::clamp(d - hole + 0.5f, 0.0f, 1.0f);
            if (alpha <= 0) continue;
            // A bevel on the rim: the top of each hole lies in the board's own shadow.
            float level = 1.0f;
            if (d < hole + rim) {
                const float depth = 1.0f - (d - hole) / rim;
                const float facing = d > 0 ? -dy / d : 0.0f;  // 1 at the top of the hole
                level = 1.0f - depth * (0.22f * std::max(0.0f, facing) + 0.06f);
            }
            level = std::clamp(level, 0.0f, 1.0f);
            out.Set(x, y, Color(level, level, level, alpha));
        }
}

void PieceArt::RegisterPictures() {
    PictureProviders::Register(kCellPicture, [](const std::string& path, Image& out) {
        if (path != kCellPicture) return false;
        DrawCellPicture(out, kCellPictureSize);
        return true;
    });
}

}  // namespace qb::connect_four
