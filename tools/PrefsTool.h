#pragma once
#include <string>
#include <vector>

namespace qb {
// prefs --data-dir DIR                     print every key as one JSON object
// prefs --data-dir DIR set KEY TYPE VALUE  TYPE is int, float or string
// prefs --data-dir DIR delete KEY
int RunPrefsTool(const std::vector<std::string>& args);
}  // namespace qb
