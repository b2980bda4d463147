#include "games/line_clear/PlacementPolicy.h"

#include <set>

namespace qb::line_clear {

std::optional<Placement> ChoosePlacement(const Grid& grid, const NextViewerControl& offers) {
    std::optional<Placement> best;
    int bestScore = -1;
    for (int slot = 0; slot < 3; ++slot) {
        const NextViewer& view = offers.listView[static_cast<std::size_t>(slot)];
        if (view.state != ViewerState::Show) continue;
        for (int r = 0; r < grid.numberRow(); ++r) {
            for (int c = 0; c < grid.numberCol(); ++c) {
                if (grid.InvalidPoint(view.listBlock, r, c)) continue;
                const auto cells = grid.Targets(view.listBlock, r, c);
                const std::set<Cell> own(cells.begin(), cells.end());
                int touching = 0;
                for (const Cell& cell : cells) {
                    for (const Cell d : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
                        const Cell n{cell.row + d.row, cell.col + d.col};
                        if (own.contains(n)) continue;
                        if (!grid.Inside(n.row, n.col) || grid.Occupied(n.row, n.col)) ++touching;
                    }
                }
                const int lines = static_cast<int>(grid.WouldComplete(cells).empty() ? 0 : 1);
                const int score = lines * 1000 + touching;
                if (score > bestScore) {
                    bestScore = score;
                    best = Placement{slot, {r, c}};
                }
            }
        }
    }
    return best;
}

}  // namespace qb::line_clear
