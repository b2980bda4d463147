#include "ConfigColor.h"

#include "shell/ConfigCompareKey.h"

namespace qb {

void ConfigColor::AddKeySearch() {
    recordCompare = std::make_unique<ConfigCompareKey<ConfigColorRecord>>("id");
}

}  // namespace qb
