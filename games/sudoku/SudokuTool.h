#pragma once
// The authoring commands behind "quirkbox-tool sudoku ...":
//   generate --box RxC --count N --clues K [--force] [--reject LIST] [--require LIST] [--seed S]
//            [--timeout SEC] [--threads T] [--time-limit SEC] (--out FILE | --out-dir DIR)
//   validate [--box RxC] FILE...
//   grade FILE [--line N] [--reject LIST] [--require LIST]
//   solve FILE [--limit N] [--every K]     (81-character lines, the generator's uniqueness search)
// LIST is comma-separated technique names (hidden-singles, naked-pairs, naked-triples, hidden-pairs,
// hidden-triples, naked-quads, hidden-quads, pointing-pairs, box-line, random), indices, "all" or "none".
#include <string>
#include <vector>

namespace qb {
int RunSudokuTool(const std::vector<std::string>& args);
}  // namespace qb
