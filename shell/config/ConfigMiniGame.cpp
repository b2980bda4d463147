#include "shell/config/ConfigMiniGame.h"

#include "shell/config/ConfigCompareKey.h"

namespace qb {

void ConfigMiniGame::AddKeySearch() {
    recordCompare = std::make_unique<ConfigCompareKey<ConfigMiniGameRecord>>("id");
}

}  // namespace qb
