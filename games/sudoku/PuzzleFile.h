#pragma once
// The puzzle line the generator writes and the game reads:
//   seed,boxRows,boxCols,<size*size tokens>
// each token the cell's 0-based solution number, with a leading "t" when the cell is a given.
// A file may hold several such lines; blank lines and lines starting with '#' are ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::sudoku {

struct PuzzleFileEntry {
    int seed = 0;
    int boxRows = 0;
    int boxCols = 0;
    std::vector<int> solvedState;   // row-major, 0-based
    std::vector<int> defaultState;  // the givens, -1 elsewhere
    int lineNumber = 0;             // 1-based line in the file it came from

    int size() const { return boxRows * boxCols; }
    int GivenCount() const;
};

class PuzzleFile {
  public:
    static std::string FormatLine(int seed, int boxRows, int boxCols, const std::vector<int>& solvedState,
                                  const std::vector<int>& unSolvedState);

    // Checks the format, the shape, the token count, every number's range and that the solution fills
    // each row, column and box with every number once. `error` receives why a line was refused.
    static std::optional<PuzzleFileEntry> ParseLine(std::string_view line, std::string* error = nullptr);

    // Every good line of a file; a bad one gets a warning naming the source and line and is skipped.
    static std::vector<PuzzleFileEntry> ParseText(std::string_view text, std::string_view sourceName);

    // Empty when `solution` is a complete, consistent grid of that shape.
    static std::string CheckSolution(int boxRows, int boxCols, const std::vector<int>& solution);

    // An 81-character line of digits ('0' or '.' empty) as a 9 x 9 grid, 0-based, -1 empty.
    static std::optional<std::vector<int>> ParseDigitLine(std::string_view line);

    static bool IsSkippable(std::string_view line);
};

}  // namespace qb::sudoku
