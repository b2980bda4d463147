// Sudoku puzzle files, single lines and the group index.
#include "fuzz/FuzzInput.h"
#include "games/sudoku/PuzzleContent.h"
#include "games/sudoku/PuzzleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = qb::fuzz::Text(data, size);
    using qb::sudoku::PuzzleFile;
    PuzzleFile::ParseText(text, "puzzles.txt");
    PuzzleFile::ParseDigitLine(text);
    qb::sudoku::PuzzleContent::ParseIndex(text, "sudoku");
    return 0;
}
