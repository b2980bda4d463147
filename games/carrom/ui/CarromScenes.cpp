#include "games/carrom/ui/CarromScenes.h"

#include <memory>

#include "games/carrom/ui/CarromArt.h"
#include "games/carrom/ui/CarromScene.h"
#include "platform/device/Application.h"
#include "shell/boot/GameCatalog.h"

namespace qb::carrom {

void RegisterCarromScenes(Application& app) {
    app.sceneRegistry().Register(CarromScene::kSceneName, [] { return std::make_unique<CarromScene>(); });
    GameCatalog::Register({CarromScene::kHubTitle, CarromScene::kSceneName, CarromArt::kHubTile,
                           [](Renderer& r, float extent) { CarromArt::DrawHubIcon(r, extent); }});
}

}  // namespace qb::carrom
