#include "games/ludo/ui/LudoScenes.h"

#include <memory>

#include "games/ludo/ui/LudoArt.h"
#include "games/ludo/ui/LudoScene.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "shell/boot/GameCatalog.h"

namespace qb::ludo {

void RegisterLudoScenes(Application& app) {
    // Each game draws its die from a generator of its own, seeded from the app's (so --seed replays a game).
    app.sceneRegistry().Register(LudoScene::kSceneName,
                                 [] { return std::make_unique<LudoScene>(Random::Engine()()); });
    GameCatalog::Register({LudoScene::kHubTitle, LudoScene::kSceneName, LudoArt::Paint(TokenType::Green),
                           [](Renderer& r, float extent) { LudoArt::DrawHubIcon(r, extent); }});
}

}  // namespace qb::ludo
