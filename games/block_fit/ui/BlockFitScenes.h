#pragma once
// Block Fit's entry into the app: its scene in the scene registry and its tile on the hub.
namespace qb {
class Application;
}

namespace qb::block_fit {

void RegisterBlockFitScenes(Application& app);

}  // namespace qb::block_fit
