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
    // A first deal shows its faces all at once: the chosen set is drawn on a worker from the start, long
    // before the player reaches a table.
    app.renderer().PreparePictures(CardArt::PicturePaths(CardArt::MakeLooks().StoredVisualData()));
    app.sceneRegistry().Register(SolitaireSession::kChooserScene,
                                 [] { return std::make_unique<ChooserScene>(); });
    for (Variant variant : {Variant::Klondike, Variant::Spider, Variant::Freecell})
        app.sceneRegistry().Register(SolitaireSession::SceneFor(variant), [variant] {
            // A scene opened by its name alone (a replay by name) plays its own variant.
            TableOptions options = SolitaireSession::options;
            if (options.variant != variant) options = TableOptions{variant};
            return std::make_unique<SolitaireScene>(options);
        });
    GameCatalog::Register({SolitaireSession::kHubTitle, SolitaireSession::kChooserScene, CardArt::kHubTile,
                           [](Renderer& r, float extent) { CardArt::DrawHubIcon(r, extent); }});
}

}  // namespace qb::solitaire
