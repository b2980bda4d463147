#pragma once
// The board as data: every square with its position and safe flag, the shared track in order, and per
// colour its starting square, its gateway off the track, its private column and its four base spots.
// Positions are in board cells (the classic board is 15 x 15, y grows downwards). The rules only see the
// paths built from this, so any layout built the same way plays.
#include <array>
#include <vector>

#include "games/ludo/TokenTypes.h"
#include "platform/core/Geometry.h"

namespace qb::ludo {

struct SquareDef {
    Vec2 position;  // centre, in cells
    bool safe = false;
};

struct ColourDef {
    int startingPoint = 0;              // square id on the track
    int gateway = 0;                    // last track square before the private column
    std::vector<int> privateWaypoints;  // square ids; the last one is the finish
    std::vector<Vec2> homeBasePoints;   // up to four base spots
    Rect yard;                          // the coloured corner, in cells (drawing only)
};

struct BoardLayout {
    float extent = 15;  // the board is extent x extent cells
    std::vector<SquareDef> squares;
    std::vector<int> publicWaypoints;  // the shared track, in the order tokens travel
    std::array<ColourDef, kColourCount> colours;

    // A colour's path: from its starting square along the track (wrapping, at most twice round) up to and
    // including its gateway, then its private column. Empty when the layout names squares it lacks.
    std::vector<int> BuildPath(TokenType type) const;

    const ColourDef& Colour(TokenType type) const { return colours[Index(type)]; }

    // 52 track squares, six-square private columns (paths of 57), starts and the squares eight ahead safe.
    static const BoardLayout& Classic();
};

}  // namespace qb::ludo
