#pragma once
// The commands behind "quirkbox-tool wordsearch ...":
//   check                      every category word the game would refuse, and why (status 1 if any)
//   generate --rows R --cols C --difficulty D --category NAME [--seed S]
//                              one board: the grid, the words and where each one lies
#include <string>
#include <vector>

namespace qb {
int RunWordSearchTool(const std::vector<std::string>& args);
}  // namespace qb
