// What a Solitaire player waits for: rebuilding the hint lists on a full Spider table after a step, one
// undo snapshot, and saving and loading a game whose history holds 1,000 snapshots.
#include <benchmark/benchmark.h>

#include "games/solitaire/SolitaireTable.h"
#include "platform/core/Random.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using namespace qb::solitaire;

TableOptions Spider() {
    TableOptions o;
    o.variant = Variant::Spider;
    o.suits = SpiderSuitsType::FourSuits;
    return o;
}

void BM_SpiderHintLists(benchmark::State& state) {
    qb::Random::Seed(3);
    SolitaireTable table(Spider());
    table.NewDeal();
    // Every deal from the stock on the table: the most cards in play.
    for (int i = 0; i < 5; ++i) table.logic().OnClickPack();
    for (auto _ : state) {
        table.hints().UpdateAvailableForDragCards(false);
        benchmark::DoNotOptimize(table.hints().Hints.size());
    }
}
BENCHMARK(BM_SpiderHintLists);

void BM_UndoSnapshot(benchmark::State& state) {
    qb::Random::Seed(4);
    SolitaireTable table(Spider());
    table.NewDeal();
    for (auto _ : state) {
        table.logic().WriteUndoState(false);
        if (table.undo().StatesData().States.size() > 512) table.undo().StatesData().States.clear();
    }
}
BENCHMARK(BM_UndoSnapshot);

void BM_SaveAndLoadThousandSnapshots(benchmark::State& state) {
    qb::ScopedMemoryPrefs prefs;
    qb::Random::Seed(5);
    SolitaireTable table(Spider());
    table.NewDeal();
    for (int i = 0; i < 1000; ++i) table.logic().WriteUndoState(false);
    SolitaireTable restored(Spider());
    for (auto _ : state) {
        table.logic().SaveGameState(true);
        table.undo().RemoveTrailingTempStates();
        benchmark::DoNotOptimize(restored.LoadSavedGame());
    }
}
BENCHMARK(BM_SaveAndLoadThousandSnapshots)->Unit(benchmark::kMillisecond);

}  // namespace
