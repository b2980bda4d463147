#pragma once
// Ludo's entry into the app: its scene in the scene registry and its tile on the hub.
namespace qb {
class Application;
}

namespace qb::ludo {

void RegisterLudoScenes(Application& app);

}  // namespace qb::ludo
