#pragma once
#include <string>
#include <vector>

namespace qb {
// tictactoe validate [DIR]   check every campaign level file of DIR (default: the shipped levels);
//                            exit code 0 when all pass, 1 when any fails, 2 on bad usage
int RunTicTacToeTool(const std::vector<std::string>& args);
}  // namespace qb
