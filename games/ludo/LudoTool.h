#pragma once
// The support commands behind "quirkbox-tool ludo ...":
//   play [--seats LIST] [--seed S]     plays a whole game of computer seats, printing every roll and move;
//                                      LIST is colours in seat order, e.g. blue,red,green (default all four)
//   choose --dice N [--turn COLOUR] COLOUR=I,I,I,I ...
//                                      prints the computer's scores and choice for a position; each I is a
//                                      token's index on its colour's own path (0 start, 56 finish) or "base"
#include <string>
#include <vector>

namespace qb {
int RunLudoTool(const std::vector<std::string>& args);
}  // namespace qb
