// What a Block Puzzle player waits on: drawing a set of three (redraws included) on boards from empty to
// nearly lost, the fit test of every piece type, one whole move with its clearing, and one frame of the
// screen while a piece is dragged over the board.
#include <benchmark/benchmark.h>

#include "games/line_clear/LineClearGame.h"
#include "games/line_clear/PlacementPolicy.h"
#include "games/line_clear/ui/LineClearScene.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/dialogs/DialogManager.h"

namespace {

using namespace qb::line_clear;

// A board with about `percent` of its cells full, scattered, without a full line.
Grid Scattered(int percent, std::uint64_t seed) {
    qb::Rng rng(seed);
    Grid grid(10, 10);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (rng.Next(100) < percent && (r + c) % 7 != 0) grid.Set(r, c, 0);
    return grid;
}

void BM_DrawOffers(benchmark::State& state) {
    qb::Log::SetConsoleEnabled(false);
    const PieceTable table = PieceTable::Load();
    const Grid grid = Scattered(static_cast<int>(state.range(0)), 7);
    qb::Rng rng(11);
    const DrawInt draw = [&rng](int min, int max) { return rng.Next(min, max); };
    NextViewerControl offers;
    int score = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(offers.GetNewPieces(table, grid, score, draw));
        score = (score + 137) % 8000;
    }
    qb::Log::SetConsoleEnabled(true);
    state.SetLabel(std::to_string(grid.FilledCount()) + " cells full");
}
BENCHMARK(BM_DrawOffers)->Arg(0)->Arg(50)->Arg(80)->Unit(benchmark::kMicrosecond);

// The whole fit test a move triggers: every slot's dimming, game over and the help, for each type.
void BM_FitTestEveryType(benchmark::State& state) {
    const PieceTable table = PieceTable::Load();
    const Grid grid = Scattered(static_cast<int>(state.range(0)), 3);
    for (auto _ : state) {
        int fits = 0;
        for (const PieceDefinition& info : table.pieceDefinitions) {
            const Offsets& blocks = table.OffsetsOf(info.type);
            fits += grid.InvalidPlacePiece(blocks) ? 0 : 1;
            fits += grid.ValidPlaceMoreThanOne(blocks) ? 1 : 0;
        }
        benchmark::DoNotOptimize(fits);
    }
}
BENCHMARK(BM_FitTestEveryType)->Arg(0)->Arg(50)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_PlaceMove(benchmark::State& state) {
    qb::ScopedMemoryPrefs prefs;
    qb::Log::SetConsoleEnabled(false);
    qb::Rng rng(5);
    LineClearGame game(PieceTable::Load(), [&rng](int min, int max) { return rng.Next(min, max); });
    game.NewGame();
    for (auto _ : state) {
        if (game.state() != MainState::Ingame) game.NewGame();
        const auto choice = ChoosePlacement(game.grid(), game.offers());
        if (choice)
            benchmark::DoNotOptimize(game.Place(choice->slot, choice->anchor.row, choice->anchor.col));
    }
    qb::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_PlaceMove)->Unit(benchmark::kMicrosecond);

// A piece is picked up, carried across the board for half a second and let go, over and over; the
// preview, the lines it would complete, the drop and the clearing effects are all drawn.
void BM_ScreenFrame(benchmark::State& state) {
    qb::ScopedMemoryPrefs prefs;
    qb::Log::SetConsoleEnabled(false);
    qb::Random::Seed(4);
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    qb::Application app({.headless = true, .width = width, .height = height});
    auto* dialogs = app.persistentLayer().Add<qb::DialogManager>();
    auto* scene = app.sceneLayer().Add<LineClearScene>();
    scene->SetStretch();
    app.Frame(1 / 60.f, true);
    int frame = 0;
    for (auto _ : state) {
        const int step = frame % 40;
        const auto& slots = scene->layout().slots;
        const qb::Rect board = scene->layout().board;
        if (step == 0) {
            if (scene->game().state() == MainState::GameOver) {
                dialogs->HideDialog(qb::DialogIndex::DialogEnd);
                scene->OnLevelReplay();
            }
            app.events().PointerDown(1, slots[static_cast<std::size_t>((frame / 40) % 3)].Center());
        } else if (step < 30) {
            const float t = static_cast<float>(step) / 30;
            app.events().PointerMove(1, {board.x + board.w * t, board.y + board.h * (0.3f + 0.6f * t)});
        } else if (step == 30) {
            app.events().PointerUp(1, {board.x + board.w, board.y + board.h * 0.9f});
        }
        app.Frame(1 / 60.f, true);
        ++frame;
    }
    qb::Log::SetConsoleEnabled(true);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + " pixels");
}
BENCHMARK(BM_ScreenFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

}  // namespace
