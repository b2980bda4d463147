#pragma once
// Checks shipped packs: every level parses, its shapes cover exactly the playable cells, and the solver
// finds an arrangement. The tool's "validate" and the content test both run it.
#include <string>
#include <vector>

#include "games/block_fit/PackInfo.h"

namespace qb::block_fit {

struct ValidationReport {
    int packs = 0;
    int levels = 0;
    int solved = 0;
    std::vector<std::string> problems;  // "file:line: why"
    bool Ok() const { return problems.empty() && levels > 0; }
};

class ContentValidator {
  public:
    static ValidationReport Validate(const std::vector<BundleInfo>& bundles);
};

}  // namespace qb::block_fit
