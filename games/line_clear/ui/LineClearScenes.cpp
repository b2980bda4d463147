#include "games/line_clear/ui/LineClearScenes.h"

#include <memory>

#include "games/line_clear/LineClearGame.h"
#include "games/line_clear/ui/BlockArt.h"
#include "games/line_clear/ui/LineClearScene.h"
#include "platform/device/Application.h"
#include "shell/boot/GameCatalog.h"

namespace qb::line_clear {
namespace {
constexpr Color kHubColor = Color::Hex(0x4C6FFF);
}  // namespace

void RegisterLineClearScenes(Application& app) {
    app.sceneRegistry().Register(LineClearScene::kSceneName,
                                 [] { return std::make_unique<LineClearScene>(); });
    GameCatalog::Register({LineClearGame::kHubTitle, LineClearScene::kSceneName, kHubColor,
                           [](Renderer& r, float extent) { BlockArt::DrawHubIcon(r, extent); }});
}

}  // namespace qb::line_clear
