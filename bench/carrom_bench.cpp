// Carrom: one physics step with every coin in play, a whole break shot to rest, and the computer's shot
// choice on the break and on a scattered mid-game table.
#include <benchmark/benchmark.h>

#include "games/carrom/CarromBoard.h"
#include "games/carrom/ComputerPlayer.h"
#include "games/carrom/ShotClock.h"

namespace {

using namespace qb;
using namespace qb::carrom;

void Break(CarromBoard& board) {
    board.Reset(CarromBoard::BreakLayout());
    board.SetStrikerActive(true);
    board.PlaceStriker({0.1f, BoardSpec::kBaselineY});
    board.Shoot({0, -700});
}

void BM_PhysicsStep(benchmark::State& state) {
    CarromBoard board;
    Break(board);
    int moving = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.Step());
        // Keep the table busy: a new break once everything has nearly stopped.
        if (++moving > 240) {
            state.PauseTiming();
            Break(board);
            moving = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep);

void BM_BreakShotToRest(benchmark::State& state) {
    CarromBoard board;
    int steps = 0;
    for (auto _ : state) {
        Break(board);
        steps = RunShotToRest(board, [](const StepReport&) {});
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_BreakShotToRest)->Unit(benchmark::kMillisecond);

// A table after some play: the break, rolled out.
void Scatter(CarromBoard& board) {
    Break(board);
    RunShotToRest(board, [](const StepReport&) {});
    board.SetStrikerActive(true);
    board.PlaceStriker({0, -BoardSpec::kBaselineY});
}

void BM_ComputerShotChoice(benchmark::State& state) {
    CarromBoard board;
    if (state.range(0) == 0) board.Reset(CarromBoard::BreakLayout());
    else Scatter(board);
    Rng rng(1);
    for (auto _ : state) benchmark::DoNotOptimize(ChooseShot(board, Side::Two, 2, rng));
}
BENCHMARK(BM_ComputerShotChoice)->Arg(0)->Arg(1)->ArgName("scattered");

}  // namespace
