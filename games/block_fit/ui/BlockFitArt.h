#pragma once
// Block Fit's look: the shape colours, how one cell is drawn on each grid kind, and the hub icon.
#include <vector>

#include "platform/core/Geometry.h"

namespace qb {
class Renderer;
}

namespace qb::block_fit {

namespace art {
inline constexpr Color kBoard = Color::Hex(0xFFFFFF);
inline constexpr Color kCell = Color::Hex(0xE3E8F0);
inline constexpr Color kCellEdge = Color::Hex(0xC9D1DE);
inline constexpr Color kBlock = Color::Hex(0x475569);
inline constexpr Color kBlockMark = Color::Hex(0x64748B);
inline constexpr Color kTray = Color::Hex(0xF4F6FA);
// An obstacle on the dark theme's cells: lighter than them, with a dark cross, so it never reads as a cell.
inline constexpr Color kBlockDark = Color::Hex(0x6B7A90);
inline constexpr Color kBlockMarkDark = Color::Hex(0x2B3544);
inline constexpr Color kHubTile = Color::Hex(0x7C3AED);
inline constexpr float kHintMinAlpha = 0.25f;
inline constexpr float kHintMaxAlpha = 0.7f;

// A bright colour per shape, repeating after the palette's end.
Color ShapeColor(int shapeIndex);
Color Darker(Color c, float amount = 0.25f);

// A cell given by its corners in canvas units: a darker rim and the colour inside, with a small gap to the
// neighbours so shapes read as pieces.
void DrawCell(Renderer& r, const std::vector<Vec2>& corners, Color color, bool rim = true);
// An obstacle: the dark cell with a cross.
void DrawBlock(Renderer& r, const std::vector<Vec2>& corners);
std::vector<Vec2> Shrink(const std::vector<Vec2>& corners, float factor);

void DrawHubIcon(Renderer& r, float extent);
}  // namespace art

}  // namespace qb::block_fit
