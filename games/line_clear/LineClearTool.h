#pragma once
// The commands behind "quirkbox-tool lineclear ...":
//   play --seed S [--moves N] [--table FILE]  plays a game with a simple placement policy and prints the
//                                             offers, placements, clears and score
//   snapshot decode TEXT | --data-dir DIR     prints a snapshot (given, or the stored one) as JSON
//   snapshot encode [JSON]                    reads that JSON (argument or standard input), prints the text
#include <string>
#include <vector>

namespace qb {
int RunLineClearTool(const std::vector<std::string>& args);
}  // namespace qb
