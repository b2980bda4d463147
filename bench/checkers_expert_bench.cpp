// The Checkers Expert's thinking time per turn as a player feels it: seeded whole games against the deepest
// depth each board offers (the Expert playing White in half of them), every Expert turn timed, reported as
// the median, the 95th percentile and the worst in milliseconds, with the mean depth it finished when it
// searched. The budget
// is the game's (90 ms); the targets are p95 <= 100 ms and worst <= 500 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/MoveTimes.h"
#include "games/checkers/CheckersPosition.h"
#include "games/checkers/CheckersPrefs.h"
#include "games/checkers/ExpertPlayer.h"
#include "games/checkers/FixedDepthPlayer.h"
#include "platform/core/Random.h"

namespace {

using namespace qb::checkers;
using Clock = std::chrono::steady_clock;

void BM_ExpertTurnAgainstDeepest(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int games = static_cast<int>(state.range(1));
    const int rows =
        std::min(CheckersPrefs::kDefaultPawnRows + (size >= 10 ? 1 : 0), CheckersPrefs::MaxPawnRows(size));
    std::vector<double> ms;
    double depths = 0, searched = 0;
    for (auto _ : state) {
        ms.clear();
        depths = searched = 0;
        for (int g = 0; g < games; ++g) {
            qb::Random::Seed(static_cast<std::uint64_t>(2000 + g));
            ExpertPlayer expert;
            const bool expertWhite = g % 2 == 0;
            CheckersPosition position = CheckersPosition::Standard(size, rows);
            for (int turn = 0; turn < 300; ++turn) {
                std::optional<Turn> chosen;
                if ((position.ToMove() == PawnColor::White) == expertWhite) {
                    const auto start = Clock::now();
                    const ExpertChoice choice = expert.Choose(position);
                    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                    // A turn with one answer is played unsearched: only searched turns count for the depth.
                    depths += choice.depth;
                    searched += choice.depth > 0 ? 1 : 0;
                    if (choice.found) chosen = choice.turn;
                } else {
                    chosen = FixedDepthTurn(position, CheckersPrefs::MaxDepth(size));
                }
                if (!chosen) break;
                position.Play(*chosen);
            }
        }
    }
    qb::bench::ReportMoveTimes(state, ms);
    state.counters["mean_depth"] = searched == 0 ? 0.0 : depths / searched;
    state.SetLabel(std::to_string(size) + "x" + std::to_string(size) + ", " + std::to_string(rows) + " rows");
}
BENCHMARK(BM_ExpertTurnAgainstDeepest)
    ->Args({6, 10})
    ->Args({8, 10})
    ->Args({10, 6})
    ->Args({12, 4})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
