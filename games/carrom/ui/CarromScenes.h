#pragma once
// Carrom's entry into the app: its scene in the scene registry and its tile on the hub.
namespace qb {
class Application;
}

namespace qb::carrom {

void RegisterCarromScenes(Application& app);

}  // namespace qb::carrom
