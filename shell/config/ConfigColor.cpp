#include "shell/config/ConfigColor.h"

#include "shell/config/ConfigCompareKey.h"

namespace qb {

void ConfigColor::AddKeySearch() {
    recordCompare = std::make_unique<ConfigCompareKey<ConfigColorRecord>>("id");
}

}  // namespace qb
