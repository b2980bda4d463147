#pragma once
#include <string>
#include <vector>

namespace qb {
// icon SIZE FILE.png   draws the application icon at SIZE x SIZE pixels (16..1024) into a PNG
int RunIconTool(const std::vector<std::string>& args);
}  // namespace qb
