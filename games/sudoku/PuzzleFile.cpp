#include "games/sudoku/PuzzleFile.h"

#include <charconv>

#include "games/sudoku/WorkingBoard.h"
#include "platform/core/Log.h"

namespace qb::sudoku {
namespace {
bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
}

std::optional<PuzzleFileEntry> Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return std::nullopt;
}
}  // namespace

int PuzzleFileEntry::GivenCount() const {
    int count = 0;
    for (int n : defaultState) count += n != -1;
    return count;
}

bool PuzzleFile::IsSkippable(std::string_view line) {
    line = TrimLine(line);
    return line.empty() || line.front() == '#';
}

std::string PuzzleFile::FormatLine(int seed, int boxRows, int boxCols, const std::vector<int>& solvedState,
                                   const std::vector<int>& unSolvedState) {
    std::string out = std::to_string(seed) + "," + std::to_string(boxRows) + "," + std::to_string(boxCols);
    for (std::size_t i = 0; i < solvedState.size(); ++i) {
        out += ',';
        if (i < unSolvedState.size() && unSolvedState[i] != -1) out += 't';
        out += std::to_string(solvedState[i]);
    }
    return out;
}

std::string PuzzleFile::CheckSolution(int boxRows, int boxCols, const std::vector<int>& solution) {
    WorkingBoard board;
    if (!board.Init(boxRows, boxCols)) return WorkingBoard::CheckShape(boxRows, boxCols);
    const int size = board.size();
    if (static_cast<int>(solution.size()) != size * size) return "solution has the wrong number of cells";
    for (int i = 0; i < size * size; ++i) {
        const int n = solution[i];
        if (n < 0 || n >= size) return "solution number out of range at cell " + std::to_string(i);
        for (auto kind : {WorkingBoard::Row, WorkingBoard::Column, WorkingBoard::Box}) {
            const auto& cell = board.CellAt(i);
            const int unit = kind == WorkingBoard::Row      ? cell.row
                             : kind == WorkingBoard::Column ? cell.col
                                                            : cell.boxIndex;
            if ((board.UnitNumbers(kind, unit) >> n) & 1u)
                return "solution repeats " + std::to_string(n) + " at row " + std::to_string(cell.row) +
                       ", column " + std::to_string(cell.col);
        }
        board.SetNumberAt(i, n);
    }
    return {};
}

std::optional<PuzzleFileEntry> PuzzleFile::ParseLine(std::string_view line, std::string* error) {
    line = TrimLine(line);
    std::vector<std::string_view> tokens;
    while (true) {
        std::size_t comma = line.find(',');
        tokens.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    if (tokens.size() < 3) return Fail(error, "expected seed, boxRows and boxCols");
    PuzzleFileEntry entry;
    if (!ParseInt(tokens[0], entry.seed)) return Fail(error, "bad seed");
    if (!ParseInt(tokens[1], entry.boxRows) || !ParseInt(tokens[2], entry.boxCols))
        return Fail(error, "bad box size");
    if (auto shape = WorkingBoard::CheckShape(entry.boxRows, entry.boxCols); !shape.empty())
        return Fail(error, shape);
    const int size = entry.size();
    const std::size_t cells = static_cast<std::size_t>(size) * size;
    if (tokens.size() != 3 + cells)
        return Fail(error, "expected " + std::to_string(3 + cells) + " entries, got " +
                               std::to_string(tokens.size()));
    entry.solvedState.resize(cells);
    entry.defaultState.assign(cells, -1);
    for (std::size_t i = 0; i < cells; ++i) {
        std::string_view token = tokens[3 + i];
        const bool given = !token.empty() && token.front() == 't';
        if (given) token.remove_prefix(1);
        int number = 0;
        if (!ParseInt(token, number) || number < 0 || number >= size)
            return Fail(error,
                        "bad cell token \"" + std::string(tokens[3 + i]) + "\" at cell " + std::to_string(i));
        entry.solvedState[i] = number;
        if (given) entry.defaultState[i] = number;
    }
    if (auto bad = CheckSolution(entry.boxRows, entry.boxCols, entry.solvedState); !bad.empty())
        return Fail(error, bad);
    return entry;
}

std::vector<PuzzleFileEntry> PuzzleFile::ParseText(std::string_view text, std::string_view sourceName) {
    std::vector<PuzzleFileEntry> out;
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (IsSkippable(line)) continue;
        std::string error;
        if (auto entry = ParseLine(line, &error)) {
            entry->lineNumber = lineNumber;
            out.push_back(std::move(*entry));
        } else {
            Log::Warning("[PuzzleFile] " + std::string(sourceName) + ":" + std::to_string(lineNumber) +
                         ": skipped puzzle: " + error);
        }
    }
    return out;
}

std::optional<std::vector<int>> PuzzleFile::ParseDigitLine(std::string_view line) {
    line = TrimLine(line);
    if (line.size() != 81) return std::nullopt;
    std::vector<int> grid(81);
    for (int i = 0; i < 81; ++i) {
        const char c = line[i];
        if (c == '0' || c == '.')
            grid[i] = -1;
        else if (c >= '1' && c <= '9')
            grid[i] = c - '1';
        else
            return std::nullopt;
    }
    return grid;
}

}  // namespace qb::sudoku
