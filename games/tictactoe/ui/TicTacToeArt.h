#pragma once
// How the game looks: the mark colours, the X and O glyphs, the hub icon and the small level-type icons.
// Everything is drawn with the renderer, centred on (0, 0).
#include "games/tictactoe/ConfigTicTacToeCampaign.h"
#include "games/tictactoe/TicTacToeTypes.h"
#include "platform/core/Geometry.h"

namespace qb {
class Renderer;
}

namespace qb::tictactoe {

class TicTacToeArt {
  public:
    static constexpr qb::Color kHubTile = qb::Color::Hex(0x0F766E);
    static constexpr qb::Color kBoardCard = qb::Color::Hex(0xFFFFFF);
    static constexpr qb::Color kBoardCardDark = qb::Color::Hex(0xD9DEE6);
    static constexpr qb::Color kGridLine = qb::Color::Hex(0xA7B4C6);
    static constexpr qb::Color kTargetFrame = qb::Color::Hex(0x1E3A8A);
    static constexpr qb::Color kHint = qb::Color::Hex(0xF59E0B);

    // The mark colours of the game, full red for O and full blue for X.
    static qb::Color MarkColor(TurnPlay symbol);
    // An X (two crossed bars) or an O (a ring) filling a square of side `side`.
    static void DrawMark(Renderer& r, TurnPlay symbol, float side, float opacity = 1);
    static void DrawBlockedCell(Renderer& r, float side);
    static void DrawHubIcon(Renderer& r, float extent);
    // Timed: a clock; lock: a blocked square; game: a star; normal: a small grid.
    static void DrawLevelIcon(Renderer& r, LevelTypeIcon icon, float extent, qb::Color color);
    static void DrawPadlock(Renderer& r, float extent, qb::Color color);
};

}  // namespace qb::tictactoe
