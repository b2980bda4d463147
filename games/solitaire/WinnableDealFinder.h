#pragma once
// Finds a deal the solver proves winnable, on a worker thread so the screen never waits: random deals are
// tried one after another, each within its own time cap, until one is proven or the overall cap runs out
// (then the last deal tried is handed over unproven). The main thread polls for the result once a frame.
//
// A few deals already proven are kept per kind of table, on disk as well, so they outlast the app. A search
// is answered from them at once when it can be, and once a deal is handed over the worker goes on proving
// deals for that kind of table in the background until its store is full again, so the next winnable deal
// is usually instant.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "games/solitaire/DealSolver.h"

namespace qb::solitaire {

struct FoundDeal {
    std::vector<std::int32_t> nums;
    bool proven = false;
    int tried = 0;
    bool fromStore = false;
    std::vector<SolveStep> line;  // the winning line from the deal, when proven
};

class WinnableDealFinder {
  public:
    static constexpr double kSecondsPerDeal = 1.5;
    static constexpr double kSecondsInAll = 12.0;
    // Positions kept per deal: enough for most deals, small enough for a phone's memory.
    static constexpr int kNodesPerDeal = 400000;
    static constexpr size_t kStoreSize = 3;

    ~WinnableDealFinder() { Stop(); }
    // Starts a search for a table of `options`; any earlier search stops first. A stored deal is handed
    // over at once (the first time for a kind of table, as soon as the worker has read its file).
    void Start(const TableOptions& options, std::uint64_t seed, double secondsPerDeal = kSecondsPerDeal,
               double secondsInAll = kSecondsInAll);
    // Proves deals for `options` in the background until the store holds kStoreSize of them.
    void Refill(const TableOptions& options, std::uint64_t seed, double secondsPerDeal = kSecondsPerDeal);
    void Stop();
    // A search for a deal to hand over is running (a background refill does not count).
    bool Running() const { return _running.load(); }
    bool Refilling() const { return _refilling.load(); }
    // Deals the running search has tried and not proven so far.
    int Tried() const { return _tried.load(); }
    // Deals in the store (reading its file first, on the caller's thread, if no search has yet).
    size_t Stored(const TableOptions& options);
    // The deal once found; empty until then, and only once.
    std::optional<FoundDeal> TryTake();

    // The file in the data folder that keeps the proven deals of this kind of table.
    static std::string StoreFile(const TableOptions& options);
    // The file's text, and back: a deal is kept only when it is a whole deal for the table and its line
    // wins on the table's own rules; a damaged file reads as none (with the reason in `why`).
    static std::string WriteStore(const std::vector<FoundDeal>& deals);
    static std::optional<std::vector<FoundDeal>> ReadStore(std::string_view text, const TableOptions& options,
                                                           std::string* why = nullptr);

  private:
    using StoreKey = std::tuple<int, int, int, int, int>;
    static StoreKey KeyOf(const TableOptions& options);
    // Proves deals until one is found to hand over (when `handOver`) and the store is full.
    void Work(TableOptions options, std::uint64_t seed, double secondsPerDeal, double secondsInAll,
              bool handOver);
    // Reads the file of a kind of table into its store, the first time only.
    void ReadOnce(const TableOptions& options);
    void Save(const TableOptions& options);
    bool TakeStoredLocked(const TableOptions& options);

    std::jthread _worker;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _running{false};
    std::atomic<bool> _refilling{false};
    std::atomic<int> _tried{0};
    mutable std::mutex _lock;
    std::optional<FoundDeal> _result;
    std::map<StoreKey, std::vector<FoundDeal>> _store;
    std::set<StoreKey> _read;  // kinds whose file has been read
};

}  // namespace qb::solitaire
