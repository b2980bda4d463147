#pragma once
// Solitaire's entry into the app: the chooser and the table scenes, the card pictures, and the hub tile.
namespace qb {
class Application;
}

namespace qb::solitaire {

void RegisterSolitaireScenes(Application& app);

}  // namespace qb::solitaire
