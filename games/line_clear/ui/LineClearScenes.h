#pragma once
// Block Puzzle's entry into the app: its scene in the scene registry and its tile on the hub.
namespace qb {
class Application;
}

namespace qb::line_clear {

void RegisterLineClearScenes(Application& app);

}  // namespace qb::line_clear
