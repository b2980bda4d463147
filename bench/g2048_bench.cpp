// The cost of one swipe of 2048: the ordered moves and merges, the settle with its new tile and the
// game-over test, on the classic board and on a large one.
#include <benchmark/benchmark.h>

#include "games/g2048/GameManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Random.h"

namespace {

using namespace qb::g2048;

void BM_Swipe(benchmark::State& state) {
    qb::ScopedMemoryPrefs prefs;
    qb::Random::Seed(2048);
    const int size = static_cast<int>(state.range(0));
    GameManager game(BoardSetup{size, size, BoardSetup::ClassicTileStates()});
    game.NewGame();
    const SwipeDirection order[] = {SwipeDirection::Left, SwipeDirection::Down, SwipeDirection::Right,
                                    SwipeDirection::Up};
    int turn = 0;
    for (auto _ : state) {
        if (game.isGameOver()) game.NewGame();
        benchmark::DoNotOptimize(game.board().Swipe(order[turn++ % 4]));
        game.board().Update(TileBoard::kSettleSeconds);
        benchmark::DoNotOptimize(game.board().TakeEvents());
    }
}
BENCHMARK(BM_Swipe)->Arg(4)->Arg(8);

void BM_CheckForGameOverFullBoard(benchmark::State& state) {
    TileBoard board(4, 4, BoardSetup::ClassicTileStates());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) board.PlaceTile({x, y}, (x + y) % 2);
    }
    for (auto _ : state) benchmark::DoNotOptimize(board.CheckForGameOver());
}
BENCHMARK(BM_CheckForGameOverFullBoard);

}  // namespace
