/*
 * Counts the solutions of a grid by depth-first search. Both public functions check the shape,
 * then Prepare copies the grid and enters each given into one used-number mask per row, column and
 * box. Run fills the empty cells recursively from those masks, so grid and masks must change
 * together. The search ends once the limit is reached, so a limit of 2 is enough to tell one
 * solution from several.
 */
#include "games/sudoku/SimpleSolver.h"

#include <bit>
#include <cstdint>

namespace qb::sudoku {
namespace {
struct Search {
    int boxRows, boxCols, size;
    std::vector<int> grid;
    std::vector<std::uint64_t> rows, cols, boxes;
    int limit;
    int found = 0;
    std::vector<int>* firstSolution;

    // With 2 x 3 boxes the size is 6 and 6 / 3 = 2 boxes lie side by side, so row 3, column 4 is
    // in box 1 * 2 + 1 = 3.
    int BoxOf(int r, int c) const { return (r / boxRows) * (size / boxCols) + c / boxCols; }

    std::uint64_t Free(int i) const {
        const int r = i / size, c = i % size;
        // Shifting a 64-bit value by 64 is undefined, so size 64 needs its own full mask.
        const std::uint64_t all = size == 64 ? ~0ull : (1ull << size) - 1;
        return all & ~(rows[r] | cols[c] | boxes[BoxOf(r, c)]);
    }

    // XOR both takes a number and gives it back, so a placing call needs bit n clear in all three
    // masks.
    void Toggle(int i, int n) {
        const int r = i / size, c = i % size;
        rows[r] ^= 1ull << n;
        cols[c] ^= 1ull << n;
        boxes[BoxOf(r, c)] ^= 1ull << n;
    }

    void Run() {
        // The empty cell with the fewest options keeps this quick enough for hard 9 x 9 puzzles.
        int best = -1, bestCount = 65;
        for (int i = 0; i < size * size; ++i) {
            if (grid[i] != -1) continue;
            int count = std::popcount(Free(i));
            if (count < bestCount) {
                best = i;
                bestCount = count;
                // A count of 0 is a dead end: the loop below does nothing and the caller tries its
                // next number.
                if (count <= 1) break;
            }
        }
        if (best == -1) {
            if (found++ == 0 && firstSolution) *firstSolution = grid;
            return;
        }
        for (std::uint64_t options = Free(best); options && found < limit; options &= options - 1) {
            const int n = std::countr_zero(options);
            grid[best] = n;
            Toggle(best, n);
            Run();
            Toggle(best, n);
            grid[best] = -1;
        }
    }
};

// Lays the givens into the masks; false for a bad shape or givens that already clash.
bool Prepare(Search& search, const std::vector<int>& grid) {
    const int size = search.size;
    if (static_cast<int>(grid.size()) != size * size) return false;
    search.grid = grid;
    search.rows.assign(size, 0);
    search.cols.assign(size, 0);
    search.boxes.assign(size, 0);
    for (int i = 0; i < size * size; ++i) {
        const int n = grid[i];
        if (n == -1) continue;
        // The range test must come first, as it keeps the shift valid.
        if (n < 0 || n >= size || !((search.Free(i) >> n) & 1u)) return false;
        search.Toggle(i, n);
    }
    return true;
}
}  // namespace

bool SimpleSolver::GivensAreConsistent(int boxRows, int boxCols, const std::vector<int>& grid) {
    // Bounding each side first keeps the product from overflowing.
    if (boxRows <= 0 || boxCols <= 0 || boxRows > 64 || boxCols > 64 || boxRows * boxCols > 64) return false;
    Search search{boxRows, boxCols, boxRows * boxCols, {}, {}, {}, {}, 0, 0, nullptr};
    return Prepare(search, grid);
}

int SimpleSolver::CountSolutions(int boxRows, int boxCols, const std::vector<int>& grid, int limit,
                                 std::vector<int>* firstSolution) {
    if (boxRows <= 0 || boxCols <= 0 || boxRows > 64 || boxCols > 64 || boxRows * boxCols > 64) return 0;
    Search search{boxRows, boxCols, boxRows * boxCols, {}, {}, {}, {}, limit, 0, firstSolution};
    if (!Prepare(search, grid)) return 0;
    search.Run();
    return search.found;
}

}  // namespace qb::sudoku
