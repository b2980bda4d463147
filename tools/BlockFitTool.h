#pragma once
// quirkbox-tool blockfit: validate the shipped packs, solve one level, generate a pack.
#include <string>
#include <vector>

namespace qb {

int RunBlockFitTool(const std::vector<std::string>& args);

}  // namespace qb
