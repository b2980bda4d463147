#pragma once
// Finds a deal the solver proves winnable, on a worker thread so the screen never waits: random deals are
// tried one after another, each within its own time cap, until one is proven or the overall cap runs out
// (then the last deal tried is handed over unproven). The main thread polls for the result once a frame.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "games/solitaire/DealSolver.h"

namespace qb::solitaire {

struct FoundDeal {
    std::vector<std::int32_t> nums;
    bool proven = false;
    int tried = 0;
};

class WinnableDealFinder {
  public:
    static constexpr double kSecondsPerDeal = 1.5;
    static constexpr double kSecondsInAll = 12.0;
    // Positions kept per deal: enough for most deals, small enough for a phone's memory.
    static constexpr int kNodesPerDeal = 400000;

    ~WinnableDealFinder() { Stop(); }
    // Starts a search for a table of `options`; any earlier search stops first.
    void Start(const TableOptions& options, std::uint64_t seed, double secondsPerDeal = kSecondsPerDeal,
               double secondsInAll = kSecondsInAll);
    void Stop();
    bool Running() const { return _running.load(); }
    // The deal once found; empty until then, and only once.
    std::optional<FoundDeal> TryTake();

  private:
    std::jthread _worker;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _running{false};
    std::mutex _lock;
    std::optional<FoundDeal> _result;
};

}  // namespace qb::solitaire
