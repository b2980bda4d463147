#pragma once
// The Expert strength: iterative deepening of a negamax with alpha-beta on a CheckersPosition, inside a time
// budget. A transposition table on the Zobrist key, capture extension (a line ends only once no capture is
// pending, and a forced single reply costs no depth) and move ordering (the table's move, captures, killers,
// history) let it see far deeper than the fixed-depth levels. Either side can be the mover. One instance
// keeps its table from move to move; it is not shared between threads.
#include <chrono>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "games/checkers/CheckersPosition.h"

namespace qb::checkers {

struct ExpertLimits {
    std::chrono::milliseconds budget{90};
    int maxDepth = 64;
    // Stops the search after about this many positions when not zero: the same answer on every machine.
    std::uint64_t maxNodes = 0;
};

struct ExpertChoice {
    Turn turn;
    bool found = false;  // false only when the mover has no turn
    int depth = 0;       // the deepest iteration finished
    int score = 0;       // for the mover, 100 a man
    std::uint64_t nodes = 0;
};

class ExpertPlayer {
  public:
    static constexpr std::chrono::milliseconds kDefaultBudget{90};
    static constexpr int kWin = 30000;

    explicit ExpertPlayer(int tableBits = 18);

    ExpertChoice Choose(const CheckersPosition& position, ExpertLimits limits = {},
                        std::stop_token stop = {});
    // The static value of a quiet position for the side to move.
    static int Evaluate(const CheckersPosition& position);

  private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t move = 0;
        std::int16_t score = 0;
        std::int8_t depth = -1;
        std::uint8_t bound = 0;
    };
    static constexpr int kMaxPly = 96;

    int Search(int depth, int alpha, int beta, int ply);
    int Quiesce(int alpha, int beta, int ply);
    bool OutOfTime();
    // Puts the most promising turn of [from, end) at `from`.
    void PickNext(std::vector<Turn>& turns, std::size_t from, std::uint32_t tableMove, int ply);
    std::vector<Turn>& List(int ply);
    Entry& Slot(std::uint64_t key) { return _table[key & (_table.size() - 1)]; }

    CheckersPosition _position;
    std::vector<Entry> _table;
    std::vector<std::vector<Turn>> _lists;
    std::vector<std::int32_t> _history;  // by start and end square
    std::uint32_t _killers[kMaxPly][2] = {};
    std::chrono::steady_clock::time_point _deadline;
    std::stop_token _stop;
    std::uint64_t _nodes = 0;
    std::uint64_t _maxNodes = 0;
    bool _aborted = false;
};

}  // namespace qb::checkers
