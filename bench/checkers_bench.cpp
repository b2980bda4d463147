// The computer's thinking time per move: the search the computer runs at the person's tap, for each depth,
// on the three board sizes, from the opening and from a middle game with kings. And the cost of one frame of
// the 3D board: its triangles alone, and the whole game screen drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "games/checkers/AIPawnMover.h"
#include "games/checkers/AIPawnProperties.h"
#include "games/checkers/Board.h"
#include "games/checkers/CheckersGame.h"
#include "games/checkers/CheckersPrefs.h"
#include "games/checkers/MoveTreeBuilder.h"
#include "games/checkers/PawnsGenerator.h"
#include "games/checkers/TilesGenerator.h"
#include "games/checkers/ui/BoardView.h"
#include "games/checkers/ui/CheckersScene.h"
#include "platform/device/Application.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

using namespace qb::checkers;

int Rows(int boardSize) {
    return CheckersPrefs::MaxPawnRows(boardSize);
}

std::unique_ptr<Board> MakeBoard(int boardSize, const std::vector<PawnPlacement>& pawns) {
    auto board = std::make_unique<Board>(boardSize);
    PawnsGenerator::Generate(board->Tiles(), pawns,
                             [](PawnColor c) { return std::make_unique<AIPawnProperties>(c); });
    return board;
}

bool IsQuiet(int boardSize, const std::vector<PawnPlacement>& pawns) {
    auto board = MakeBoard(boardSize, pawns);
    return !board->Checker().PawnsHaveCapturingMove(PawnColor::White) &&
           !board->Checker().PawnsHaveCapturingMove(PawnColor::Black);
}

// Half of each camp gone and three kings a side on the open middle rows, placed so that nobody can capture
// yet: every side has its full choice of quiet steps, the expensive case for the search.
std::vector<PawnPlacement> MiddleGame(int boardSize) {
    std::vector<PawnPlacement> pawns;
    int index = 0;
    for (const PawnPlacement& p : PawnsGenerator::Placements(boardSize, Rows(boardSize)))
        if (index++ % 2 == 0) pawns.push_back(p);
    const int rows = Rows(boardSize);
    int placed[2] = {0, 0};
    for (int row = rows; row < boardSize - rows; ++row)
        for (int column = 0; column < boardSize; ++column) {
            if (!TilesGenerator::IsDarkSquare({column, row})) continue;
            const PawnColor color = (column + row / 2) % 4 < 2 ? PawnColor::White : PawnColor::Black;
            if (placed[static_cast<int>(color)] == 3) continue;
            pawns.push_back({color, {column, row}, true});
            if (IsQuiet(boardSize, pawns))
                ++placed[static_cast<int>(color)];
            else
                pawns.pop_back();
        }
    return pawns;
}

struct Position {
    std::unique_ptr<Board> board;
    Move whiteStep;
};

Position Make(int boardSize, bool middleGame) {
    Position position{
        MakeBoard(boardSize, middleGame ? MiddleGame(boardSize)
                                        : PawnsGenerator::Placements(boardSize, Rows(boardSize))),
        {}};
    // White's first step that hands Black no capture, so the search starts from a free choice.
    MoveChecker& checker = position.board->Checker();
    AIPawnMover mover(*position.board);
    const bool mustCapture = checker.PawnsHaveCapturingMove(PawnColor::White);
    for (IPawnProperties* pawn : position.board->Tiles().Pawns(PawnColor::White)) {
        for (TileIndex to :
             mustCapture ? checker.GetPawnCapturingMoves(*pawn) : checker.GetPawnNoncapturingMoves(*pawn)) {
            Move step(pawn->GetTileIndex(), to);
            mover.DoMove(step);
            const bool quiet = !checker.PawnsHaveCapturingMove(PawnColor::Black);
            mover.UndoMove(step);
            if (quiet) {
                position.whiteStep = Move(step.From, step.To);
                return position;
            }
        }
    }
    return position;
}

std::size_t CountNodes(const TreeNode<Move>& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children) count += CountNodes(child);
    return count;
}

// Args: board size, depth, 0 = opening / 1 = middle game.
void BM_SearchPerMove(benchmark::State& state) {
    const int boardSize = static_cast<int>(state.range(0));
    const int depth = static_cast<int>(state.range(1));
    qb::Random::Seed(12345);
    Position position = Make(boardSize, state.range(2) != 0);
    AIPawnMover mover(*position.board);
    MoveTreeBuilder builder(*position.board, mover, depth);
    std::size_t nodes = 0;
    double worst = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        builder.CreateMoveTree(position.whiteStep);
        benchmark::DoNotOptimize(builder.MoveTree());
        worst = std::max(
            worst,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        nodes += CountNodes(*builder.MoveTree());
        state.ResumeTiming();
    }
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    // The shuffles make some searches much longer than the mean; a frame budget has to hold for those.
    state.counters["worst_ms"] = worst;
    state.SetLabel(state.range(2) ? "middle game" : "opening");
}

void SearchArgs(benchmark::internal::Benchmark* b) {
    for (int position : {0, 1})
        for (int boardSize : {8, 10, 12})
            for (int depth = 1; depth <= 8; ++depth) b->Args({boardSize, depth, position});
}

BENCHMARK(BM_SearchPerMove)->Apply(SearchArgs)->Unit(benchmark::kMillisecond);

// The board's geometry for one frame from the default camera, with a piece selected: arg = board size.
void BM_BoardMeshFrame(benchmark::State& state) {
    const int boardSize = static_cast<int>(state.range(0));
    CheckersGame game(GameSetup::Standard(boardSize, Rows(boardSize), false, 3));
    BoardView view(game);
    view.size = {1080, 1300};
    game.TapTile({2, Rows(boardSize) - 1});
    const qb::Mat4 viewProjection = view.ViewProjection();
    BoardMesh mesh;
    for (auto _ : state) {
        mesh.Build(view.CurrentLook(), viewProjection, view.Camera().Eye(), view.Camera().Pivot(),
                   {0, 0, 1080, 1300});
        benchmark::DoNotOptimize(mesh.Vertices().data());
    }
    state.counters["triangles"] = static_cast<double>(mesh.Vertices().size() / 3);
}
BENCHMARK(BM_BoardMeshFrame)->Arg(8)->Arg(10)->Arg(12)->Unit(benchmark::kMicrosecond);

// One whole frame of the game screen, headless: update, layout and the software renderer drawing it.
// Args: board size, pixel width, pixel height.
void BM_GameScreenFrame(benchmark::State& state) {
    qb::ScopedMemoryPrefs prefs;
    qb::Log::SetConsoleEnabled(false);
    const int boardSize = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    qb::Application app({.headless = true, .width = width, .height = height});
    auto* scene =
        app.sceneLayer().Add<CheckersScene>(GameSetup::Standard(boardSize, Rows(boardSize), false, 3), 100);
    scene->SetStretch();
    app.Frame(1 / 60.f, true);
    scene->Game().TapTile({2, Rows(boardSize) - 1});
    for (auto _ : state) {
        // The camera keeps turning, so no frame repeats the last one.
        scene->Board().Camera().Rotate({1, 0});
        app.Frame(1 / 60.f, true);
    }
    qb::Log::SetConsoleEnabled(true);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + " pixels");
}
BENCHMARK(BM_GameScreenFrame)
    ->Args({8, 540, 960})
    ->Args({8, 1080, 1920})
    ->Args({12, 1080, 1920})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
