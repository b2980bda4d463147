#include "games/tictactoe/WinningLine.h"

#include <cmath>

namespace qb::tictactoe {

WinningLine WinningLine::Build(const std::string& text, std::vector<BoardCell> cells, TurnPlay mover,
                               const BoardLayout& layout, float timeAnimation) {
    WinningLine line;
    line.text = text;
    line.mover = mover;
    line.color = mover == TurnPlay::O ? kColorO : kColorX;
    line.duration = timeAnimation * static_cast<float>(WinLength(layout.type) + 2);
    line.pulseTime = timeAnimation;
    line.cells = std::move(cells);
    if (line.cells.empty()) return line;

    const BoardCell& first = line.cells.front();
    const BoardCell& last = line.cells.back();
    const float half = layout.sizeCell / 2;
    // Unit steps from the first cell towards the last; the outer edges lie half a cell beyond.
    int dx = last.x > first.x ? 1 : 0;
    int dy = last.y > first.y ? 1 : last.y < first.y ? -1 : 0;
    if (dx == 0 && dy == 0) dx = 1;
    if (dy == 0)
        line.rotation = -90.0f;
    else if (dx == 0)
        line.rotation = 0.0f;
    else if (dy < 0)
        line.rotation = 225.0f;
    else
        line.rotation = -45.0f;

    Vec2 a = layout.CellCentre(first);
    Vec2 b = layout.CellCentre(last);
    line.start = {a.x - half * static_cast<float>(dx), a.y - half * static_cast<float>(dy)};
    line.end = {b.x + half * static_cast<float>(dx), b.y + half * static_cast<float>(dy)};
    line.length = std::hypot(line.end.x - line.start.x, line.end.y - line.start.y);
    const float count = static_cast<float>(line.cells.size());
    line.width = 180.0f / count;
    line.pulseInterval = line.duration / count;
    return line;
}

}  // namespace qb::tictactoe
