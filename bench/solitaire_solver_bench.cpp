// How strong the deal solver is: the share of a fixed set of deals it proves winnable within a time cap,
// and the p50 / p95 / worst time per deal, per variant. The sets: the classic numbered Freecell deals
// 1-1,000, and seeded deals (the tool's "seed:S", S = 1..N) of Klondike draw 1 and draw 3 and of Spider.
// QB_SOLVER_LONG=1 adds the classic Freecell deals 1-32,000; QB_SOLVER_THREADS=N solves N deals at once
// (each on one core); QB_SOLVER_SECONDS overrides the cap; QB_SOLVER_DEALS=N looks at the first N deals only;
// QB_SOLVER_VERBOSE=1 prints each deal's outcome, time and positions searched.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "games/solitaire/DealSolver.h"
#include "games/solitaire/SolitaireTable.h"
#include "platform/core/Random.h"

namespace {

using namespace qb::solitaire;

double EnvDouble(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atof(v) : fallback;
}

// QB_SOLVER_DEALS=N takes only the first N deals of each set (for a quick look).
int Count(const benchmark::State& state) {
    const int cap = static_cast<int>(EnvDouble("QB_SOLVER_DEALS", 0));
    return cap > 0 ? std::min(cap, static_cast<int>(state.range(0))) : static_cast<int>(state.range(0));
}

std::vector<std::int32_t> SeededDeal(const TableOptions& options, std::uint64_t seed) {
    SolitaireTable table(options);
    qb::Random::Seed(seed);
    table.NewDeal();
    return table.logic().CardNumberArray;
}

struct SetResult {
    int proven = 0, exhausted = 0, total = 0;
    std::vector<double> times;
    std::vector<int> unproven;
};

SetResult Run(const TableOptions& options, const std::vector<std::vector<std::int32_t>>& deals,
              double seconds) {
    SetResult out;
    out.total = static_cast<int>(deals.size());
    out.times.assign(deals.size(), 0);
    std::vector<int> outcome(deals.size(), 0);
    std::atomic<size_t> next{0};
    const int threads = std::max(1, static_cast<int>(EnvDouble("QB_SOLVER_THREADS", 1)));
    const bool verbose = EnvDouble("QB_SOLVER_VERBOSE", 0) > 0;
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < deals.size();) {
            const SolveResult r = SolveDeal(options, deals[i], {2000000, seconds});
            out.times[i] = r.seconds;
            outcome[i] = r.solved ? 1 : r.exhausted ? 2 : 0;
            if (verbose)
                std::fprintf(stderr, "  deal %zu: %s %.3f s %d positions\n", i + 1,
                             r.solved      ? "won"
                             : r.exhausted ? "no win"
                                           : "open",
                             r.seconds, r.nodes);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    for (size_t i = 0; i < deals.size(); ++i) {
        out.proven += outcome[i] == 1;
        out.exhausted += outcome[i] == 2;
        if (outcome[i] != 1) out.unproven.push_back(static_cast<int>(i));
    }
    return out;
}

void Report(benchmark::State& state, const SetResult& r, int firstLabel) {
    std::vector<double> t = r.times;
    std::sort(t.begin(), t.end());
    auto at = [&](double q) {
        return t.empty() ? 0 : t[std::min(t.size() - 1, static_cast<size_t>(q * t.size()))];
    };
    state.counters["proven_%"] = 100.0 * r.proven / std::max(1, r.total);
    state.counters["no_win"] = r.exhausted;
    state.counters["deals"] = r.total;
    state.counters["p50_s"] = at(0.50);
    state.counters["p95_s"] = at(0.95);
    state.counters["worst_s"] = t.empty() ? 0 : t.back();
    std::string missed;
    for (size_t i = 0; i < r.unproven.size() && i < 40; ++i)
        missed += (missed.empty() ? "" : " ") + std::to_string(r.unproven[i] + firstLabel);
    if (!missed.empty())
        std::fprintf(stderr, "  not proven: %s%s\n", missed.c_str(), r.unproven.size() > 40 ? " ..." : "");
}

void ClassicFreecell(benchmark::State& state) {
    TableOptions options;
    options.variant = Variant::Freecell;
    const int last = Count(state);
    std::vector<std::vector<std::int32_t>> deals;
    for (int n = 1; n <= last; ++n) deals.push_back(ClassicFreecellDeal(n));
    for (auto _ : state) Report(state, Run(options, deals, EnvDouble("QB_SOLVER_SECONDS", 2.0)), 1);
}

void Seeded(benchmark::State& state, TableOptions options, double seconds) {
    std::vector<std::vector<std::int32_t>> deals;
    for (int s = 1; s <= Count(state); ++s)
        deals.push_back(SeededDeal(options, static_cast<std::uint64_t>(s)));
    for (auto _ : state) Report(state, Run(options, deals, EnvDouble("QB_SOLVER_SECONDS", seconds)), 1);
}

TableOptions Klondike(DeckRule rule) {
    TableOptions o;
    o.variant = Variant::Klondike;
    o.rule = rule;
    return o;
}

TableOptions Spider(SpiderSuitsType suits) {
    TableOptions o;
    o.variant = Variant::Spider;
    o.suits = suits;
    return o;
}

const bool kRegistered = [] {
    auto add = [](const char* name, auto fn, int n) {
        benchmark::RegisterBenchmark(name, fn)
            ->Arg(n)
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();
    };
    add("FreecellClassic", ClassicFreecell, 1000);
    if (EnvDouble("QB_SOLVER_LONG", 0) > 0) add("FreecellClassic", ClassicFreecell, 32000);
    add(
        "KlondikeDraw1", [](benchmark::State& s) { Seeded(s, Klondike(DeckRule::ONE_RULE), 2.0); }, 300);
    add(
        "KlondikeDraw3", [](benchmark::State& s) { Seeded(s, Klondike(DeckRule::THREE_RULE), 2.0); }, 300);
    add(
        "Spider1Suit", [](benchmark::State& s) { Seeded(s, Spider(SpiderSuitsType::OneSuit), 5.0); }, 100);
    add(
        "Spider2Suits", [](benchmark::State& s) { Seeded(s, Spider(SpiderSuitsType::TwoSuits), 5.0); }, 100);
    add(
        "Spider4Suits", [](benchmark::State& s) { Seeded(s, Spider(SpiderSuitsType::FourSuits), 5.0); }, 100);
    return true;
}();

}  // namespace
