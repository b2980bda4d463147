#pragma once
// The support commands behind "quirkbox-tool solitaire ...":
//   deal|hints|autocomplete --variant klondike|spider|freecell [--draw 1|3] [--suits 1|2|4]
//        [--cells 1|2|4] [--easy] --deal identity|N,N,...|seed:S
// deal prints the piles, hints the full and the useful move lists in the order they are found,
// autocomplete plays auto-complete to its end and prints its moves and the piles after it.
//   solve ... [--seconds S] [--nodes N] prints a winning line for the deal, or says none was found.
#include <string>
#include <vector>

namespace qb {
int RunSolitaireTool(const std::vector<std::string>& args);
}  // namespace qb
