#pragma once
// The computer player's position patterns: regular expressions over the board written as line text, one
// table per board size, each pattern compiled once for the whole run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace qb::tictactoe {

struct CaroPattern {
    std::string x;  // pattern for the computer's letter
    std::string o;  // the same with the letters exchanged
    int points;
};

class CaroPatternTable {
  public:
    // n = 9 takes the 9x9 table, 6 the 6x6, 3 the 3x3, any other size the 11x11 table.
    static const CaroPatternTable& For(int boardSize);

    const std::vector<CaroPattern>& Patterns() const { return _patterns; }

    // Non-overlapping matches of pattern j for the letter ('x' or 'o') in the text.
    int CountMatches(size_t j, char16_t letter, std::string_view text) const;

    // Sum over the patterns of points x (matches of `computer` - matches of the other letter).
    int Evaluate(std::string_view text, char16_t computer) const;

    ~CaroPatternTable();
    CaroPatternTable(const CaroPatternTable&) = delete;
    CaroPatternTable& operator=(const CaroPatternTable&) = delete;

  private:
    explicit CaroPatternTable(std::vector<CaroPattern> patterns);

    std::vector<CaroPattern> _patterns;
    std::vector<std::unique_ptr<re2::RE2>> _x;
    std::vector<std::unique_ptr<re2::RE2>> _o;
};

// Counts non-overlapping, leftmost matches of `pattern`, compiling it on the spot; for tests and tools.
int CountRegexMatches(std::string_view pattern, std::string_view text);

}  // namespace qb::tictactoe
