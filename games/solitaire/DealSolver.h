#pragma once
// Our own search that proves a deal winnable before it is dealt, or a position winnable while it is
// played: a search over compact positions with a memory of positions already seen (best first for Spider
// and, at first, Freecell; depth first with many short restarts beside one search that is never cut for
// Klondike and for the Freecell deals best first gets lost in), cut off by a node budget, a time budget
// and a stop flag. It plays with every card known (so it proves that a deal can be won, not that a player
// will see how).
//
// What keeps it quick: cards that can no longer be needed on the table go to the foundations at once;
// positions that differ only in the order of interchangeable piles or free cells are one position; a
// run moves in one step (Freecell within what single moves through the free cells and empty piles could
// do); Klondike's stock is not a move of its own: any card the stock can bring to the top of the waste is
// played directly, with the draws it takes.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "games/solitaire/SolitaireTypes.h"

namespace qb::solitaire {

class CardLogic;

struct SolveLimits {
    int maxNodes = 400000;  // positions kept in memory
    double maxSeconds = 2.0;
};

// Where a card moves from or to. Piles and free cells are numbered as on the table.
enum class SolvePlace : std::uint8_t { Pile, Waste, Cell, Foundation, Stock };

// One thing the player does: a card (with the cards above it) from one place to another, or a click on
// the stock.
struct SolveStep {
    SolvePlace from = SolvePlace::Stock;
    std::uint8_t fromIndex = 0;
    SolvePlace to = SolvePlace::Stock;
    std::uint8_t toIndex = 0;
    std::uint8_t count = 0;  // cards moved together
    std::uint8_t rank = 0;   // the lowest of them (the one picked up), 0 for a stock click
    std::uint8_t suit = 0;
    bool operator==(const SolveStep&) const = default;
};

// "QH Pile 3 -> Pile 5", "AS Waste -> Foundation", "Stock: draw", "Stock: turn the waste over".
std::string DescribeStep(const SolveStep& step);

struct SolveResult {
    bool solved = false;
    bool exhausted = false;          // the whole tree was searched: no win exists with these moves
    std::vector<SolveStep> steps;    // the winning line
    std::vector<std::string> moves;  // the same line as text, one step each
    int nodes = 0;
    double seconds = 0;
};

// Everything the search needs to know about a table, copied so a worker can use it while the table
// plays on. A card is rank 1..13 in the low bits, suit in bits 4-5, face up in bit 7.
struct SolvePosition {
    Variant variant = Variant::Klondike;
    int draw = 1;                                  // Klondike: cards per stock click
    int cells = 4;                                 // Freecell: free cells on the table
    std::vector<std::vector<std::uint8_t>> piles;  // bottom card first
    std::vector<std::uint8_t> stock, waste;        // bottom card first
    std::vector<std::uint8_t> cellCards;           // Freecell: one per free cell, 0 when empty
    int foundation[4] = {0, 0, 0, 0};              // Klondike and Freecell: highest rank per suit
    int runsDone = 0;                              // Spider: completed runs
    bool operator==(const SolvePosition&) const = default;
};

SolvePosition ReadPosition(const CardLogic& logic);
// The same position whatever the order of interchangeable piles and cells: for comparing positions.
std::uint64_t PositionKey(const SolvePosition& position);

SolveResult SolvePositionFrom(const SolvePosition& position, const SolveLimits& limits = {},
                              const std::atomic<bool>* stop = nullptr);
SolveResult SolveDeal(const TableOptions& options, const std::vector<std::int32_t>& nums,
                      const SolveLimits& limits = {}, const std::atomic<bool>* stop = nullptr);

// The classic numbered Freecell deals (1 to 2^31 - 1): the shuffle of the well-known
// linear-congruential generator, as our deal permutation (empty for a number out of range).
std::vector<std::int32_t> ClassicFreecellDeal(std::int64_t number);

// A deal of this table's kind from a generator of its own (safe on a worker thread), with the easy deal's
// post-processing when the options ask for it.
template <class Engine>
std::vector<std::int32_t> RandomDeal(const TableOptions& options, Engine& engine);

}  // namespace qb::solitaire

#include "games/solitaire/DealSolverRandom.h"
