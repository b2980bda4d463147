#include "ConfigMiniGame.h"

#include "shell/ConfigCompareKey.h"

namespace qb {

void ConfigMiniGame::AddKeySearch() {
    recordCompare = std::make_unique<ConfigCompareKey<ConfigMiniGameRecord>>("id");
}

}  // namespace qb
