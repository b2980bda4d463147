// Block Fit: proving a shipped pack solvable (the CI check, per level), solving the largest generated
// boards of each grid kind, and generating a whole pack of 30 levels with its proofs.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/block_fit/LevelGenerator.h"
#include "games/block_fit/LevelSolver.h"
#include "games/block_fit/PackInfo.h"
#include "platform/storage/Content.h"

namespace {
using namespace qb::block_fit;

const std::vector<const PackInfo*>& ShippedPacks() {
    static std::vector<BundleInfo> bundles;
    static std::vector<const PackInfo*> packs;
    if (packs.empty()) {
        qb::Content::SetRoot(QB_CONTENT_DIR);
        bundles = PackContent::LoadBundles();
        for (const auto& b : bundles)
            for (const auto& p : b.packInfos) packs.push_back(&p);
    }
    return packs;
}

void BM_ProveShippedPack(benchmark::State& state) {
    const auto& packs = ShippedPacks();
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= packs.size()) {
        state.SkipWithError("no such pack");
        return;
    }
    const PackInfo& pack = *packs[index];
    state.SetLabel(pack.packId);
    std::int64_t levels = 0;
    for (auto _ : state)
        for (const LevelData& level : pack.levelDatas()) {
            benchmark::DoNotOptimize(LevelSolver::Solve(level));
            ++levels;
        }
    state.SetItemsProcessed(levels);
}
BENCHMARK(BM_ProveShippedPack)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// The hardest tier's last level, and a board bigger than any shipped one.
void BM_SolveLargeBoard(benchmark::State& state) {
    const auto type = static_cast<LevelType>(state.range(0));
    LevelSpec spec = LevelGenerator::PackLevelSpec(type, 3, 29, 30, 7);
    if (state.range(1)) {
        spec.xCells += 3;
        spec.yCells += 3;
        spec.shapes += 6;
    }
    const auto text = LevelGenerator::Generate(spec);
    if (!text) {
        state.SkipWithError("no level");
        return;
    }
    const LevelData level("bench", 0, *text);
    std::int64_t nodes = 0;
    for (auto _ : state) {
        const SolveResult result = LevelSolver::Solve(level);
        nodes = result.nodes;
        benchmark::DoNotOptimize(result);
    }
    state.counters["placements"] = static_cast<double>(nodes);
}
BENCHMARK(BM_SolveLargeBoard)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_GeneratePack(benchmark::State& state) {
    const auto type = static_cast<LevelType>(state.range(0));
    const int tier = static_cast<int>(state.range(1));
    std::uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(LevelGenerator::GeneratePack(type, tier, 30, seed++));
}
BENCHMARK(BM_GeneratePack)->ArgsProduct({{0, 1, 2}, {1, 3}})->Unit(benchmark::kMillisecond);

}  // namespace
