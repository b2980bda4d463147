// The computer's thinking time per Ludo move: a crowded middle game where every token of the colour can move
// and opponents stand in reach, so every score and stay risk is worked out; and the fixed preference path.
#include <benchmark/benchmark.h>

#include "games/ludo/GameMaster.h"
#include "games/ludo/ui/LudoScene.h"
#include "games/ludo/ui/LudoScenes.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Tween.h"
#include "shell/boot/GameCatalog.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/sound/SoundMgr.h"

namespace {

using namespace qb::ludo;

struct Position {
    GameMaster game{3};
    Position() {
        game.SetSeats({{TokenType::Blue, TokenPlayer::Computer},
                       {TokenType::Red, TokenPlayer::Computer},
                       {TokenType::Green, TokenPlayer::Computer},
                       {TokenType::Yellow, TokenPlayer::Computer}});
        game.tokens().Init(game.SelectedTokens, game.SelectedTokenPlayers);
        const int places[4][4] = {{5, 14, 30, 47}, {3, 17, 28, 40}, {9, 22, 33, 44}, {11, 19, 25, 38}};
        for (TokenType type : kAllColours) {
            const auto tokens = game.tokens().Tokens(type);
            for (int k = 0; k < 4; ++k) tokens[static_cast<std::size_t>(k)]->PlaceAt(places[Index(type)][k]);
        }
    }
};

void BM_ComputerScoresEveryToken(benchmark::State& state) {
    Position p;
    int dice = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.game.opponent().Choose(TokenType::Blue, dice));
        dice = dice % 5 + 1;
    }
}
BENCHMARK(BM_ComputerScoresEveryToken);

void BM_ComputerUnlocksOnASix(benchmark::State& state) {
    GameMaster game(3);
    game.SetSeats({{TokenType::Blue, TokenPlayer::Computer}, {TokenType::Red, TokenPlayer::Computer}});
    game.OnPlay();
    for (auto _ : state) benchmark::DoNotOptimize(game.opponent().Choose(TokenType::Blue, 6));
}
BENCHMARK(BM_ComputerUnlocksOnASix);

// A whole game of four computer seats on the frame clock, as the support tool plays it.
void BM_FourComputerGame(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        GameMaster game(seed++);
        game.SetSeats({{TokenType::Blue, TokenPlayer::Computer},
                       {TokenType::Red, TokenPlayer::Computer},
                       {TokenType::Green, TokenPlayer::Computer},
                       {TokenType::Yellow, TokenPlayer::Computer}});
        game.OnPlay();
        while (!game.turns().gameOver()) {
            game.Update(1.0f / 60);
            game.turns().events().clear();
        }
    }
}
BENCHMARK(BM_FourComputerGame)->Unit(benchmark::kMillisecond);

// One frame of the game screen in a headless app, drawn (1) or only updated (0): four computer seats, so
// frames roll dice, hop tokens and send them home; a finished game starts again with the same seats.
void BM_GameScreenFrame(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    qb::Random::Seed(3);
    qb::Application app({.headless = true, .width = 540, .height = 960});
    app.persistentLayer().Add<qb::DialogManager>();
    app.persistentLayer().Add<qb::SoundMgr>();
    RegisterLudoScenes(app);
    app.scenes().LoadScene(LudoScene::kSceneName);
    for (int i = 0; i < 3; ++i) app.Frame(1.0f / 60.0f, false);
    auto* scene = dynamic_cast<LudoScene*>(app.scenes().current());
    if (!scene) {
        state.SkipWithError("the game screen did not load");
        return;
    }
    scene->OnPlay(4, 4);
    for (int i = 0; i < 30; ++i) app.Frame(1.0f / 60.0f, false);
    for (auto _ : state) {
        if (scene->game().turns().gameOver()) scene->OnLevelReplay();
        app.Frame(1.0f / 60.0f, draw);
    }
    state.SetLabel(draw ? "drawn" : "updated");
    qb::RoutineRunner::Main().StopAll();
    qb::Tweens::KillAll();
    qb::GameCatalog::Clear();
}
BENCHMARK(BM_GameScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
