#include "games/solitaire/ui/SolitaireScenes.h"

#include <memory>

#include "games/solitaire/ui/CardArt.h"
#include "games/solitaire/ui/ChooserScene.h"
#include "games/solitaire/ui/SolitaireScene.h"
#include "games/solitaire/ui/SolitaireSession.h"
#include "platform/device/Application.h"
#include "shell/boot/GameCatalog.h"

namespace qb::solitaire {

void RegisterSolitaireScenes(Application& app) {
    CardArt::RegisterPictures();
    app.sceneRegistry().Register(SolitaireSession::kChooserScene, [] { return std::make_unique<ChooserScene>(); });
    app.sceneRegistry().Register(SolitaireSession::kTableScene,
                                 [] { return std::make_unique<SolitaireScene>(SolitaireSession::options); });
    GameCatalog::Register({SolitaireSession::kHubTitle, SolitaireSession::kChooserScene, CardArt::kHubTile,
                           [](Renderer& r, float extent) { CardArt::DrawHubIcon(r, extent); }});
}

}  // namespace qb::solitaire
