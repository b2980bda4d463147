/*
 * Scores a board written as line text by counting regular-expression matches in it. A table's x
 * patterns are doubled into x and o forms, compiled once by the constructor and kept in
 * function-local statics that For hands out by reference. Evaluate runs each pattern for both
 * letters over the same text and sums the weighted differences, so a positive value favours the
 * letter passed as computer. The patterns contain no ';', so a match cannot run from one board
 * line into the next.
 */
#include "games/tictactoe/CaroPatternTable.h"

#include <re2/re2.h>

#include "games/tictactoe/CaroBoard.h"
#include "platform/core/Log.h"

namespace qb::tictactoe {
namespace {
// Only the "x" patterns are written out; the "o" ones exchange the letters.
std::vector<CaroPattern> Table(std::vector<std::pair<std::string, int>> xPatterns) {
    std::vector<CaroPattern> out;
    for (auto& [x, points] : xPatterns) {
        std::string o = x;
        // Both letters change in a single pass, because two replacements in a row would merge
        // them. The blank class holds neither letter, so \sxxo becomes \soox.
        for (char& c : o) c = c == 'x' ? 'o' : c == 'o' ? 'x' : c;
        out.push_back({x, o, points});
    }
    return out;
}

// Patterns are counted independently and their points add up: "oxx " earns 30 from the third and
// 3000 from the fourth, 3030 together.
std::vector<CaroPattern> Table3() {
    return Table(
        {{R"(\sx\s)", 12}, {R"(\sxxo)", 30}, {R"(oxx\s)", 30}, {R"(xx\s)", 3000}, {R"(\sxxx\s)", 10000}});
}
std::vector<CaroPattern> Table4() {
    return Table({{R"(\sxx\s)", 12},
                  {R"(\sxxxo)", 30},
                  {R"(oxxx\s)", 30},
                  {R"(\sxxx\s)", 3000},
                  {R"(\sxxxx\s)", 10000}});
}
// Shorter runs are valued by their open ends, " xxxx " at 3000 but " xxxxo" at 30, while five in a
// row needs no blank beside it.
std::vector<CaroPattern> Table5() {
    return Table({{R"(\sxx\s)", 6},
                  {R"(\sxxxo)", 4},
                  {R"(oxxx\s)", 4},
                  {R"(\sxxx\s)", 12},
                  {R"(\sxxxxo)", 30},
                  {R"(oxxxx\s)", 30},
                  {R"(\sxxxx\s)", 3000},
                  {R"(xxxxx)", 10000}});
}
std::vector<CaroPattern> Table6() {
    return Table({{R"(\sxxx\s)", 6},
                  {R"(\sxxxxo)", 4},
                  {R"(oxxxx\s)", 4},
                  {R"(\sxxxx\s)", 12},
                  {R"(\sxxxxxo)", 30},
                  {R"(oxxxxx\s)", 30},
                  {R"(\sxxxxx\s)", 3000},
                  {R"(xxxxxx)", 20000}});
}

std::unique_ptr<re2::RE2> Compile(const std::string& pattern) {
    auto re = std::make_unique<re2::RE2>(pattern);
    // A pattern that fails to compile is logged and still returned, which keeps the compiled lists
    // aligned with _patterns; Count then gives 0 for it.
    if (!re->ok()) Log::Error("CaroPatternTable", "bad pattern " + pattern + ": " + re->error());
    return re;
}

int Count(const re2::RE2& re, std::string_view text) {
    if (!re.ok()) return 0;
    re2::StringPiece input(text.data(), text.size());
    // A blank used by one match is gone for the next, so " x x " holds \sx\s once, not twice.
    int count = 0;
    // None of the patterns can match the empty text, so every match consumes input.
    while (RE2::FindAndConsume(&input, re)) ++count;
    return count;
}
}  // namespace

CaroPatternTable::CaroPatternTable(std::vector<CaroPattern> patterns) : _patterns(std::move(patterns)) {
    // _x and _o are filled in step with _patterns, so one index j reaches the points and both
    // compiled forms.
    for (const CaroPattern& p : _patterns) {
        _x.push_back(Compile(p.x));
        _o.push_back(Compile(p.o));
    }
}

// Defined here because the header only forward-declares RE2, and unique_ptr needs the complete
// type to delete it.
CaroPatternTable::~CaroPatternTable() = default;

const CaroPatternTable& CaroPatternTable::For(int boardSize) {
    // The first call builds all four tables, whichever size it asks for; later calls only select
    // one.
    static const CaroPatternTable t3(Table3());
    static const CaroPatternTable t4(Table4());
    static const CaroPatternTable t5(Table5());
    static const CaroPatternTable t6(Table6());
    switch (boardSize) {
        case 9:
            return t5;
        case 6:
            return t4;
        case 3:
            return t3;
        default:
            return t6;
    }
}

int CaroPatternTable::CountMatches(size_t j, char16_t letter, std::string_view text) const {
    if (j >= _patterns.size()) return 0;
    return Count(letter == kCaroComputer ? *_x[j] : *_o[j], text);
}

int CaroPatternTable::Evaluate(std::string_view text, char16_t computer) const {
    char16_t player = computer == kCaroComputer ? kCaroHuman : kCaroComputer;
    int value = 0;
    // With the table for size 9, one open four for the computer and one open three for the player
    // give 3000 - 12 = 2988.
    for (size_t j = 0; j < _patterns.size(); ++j)
        value += _patterns[j].points * (CountMatches(j, computer, text) - CountMatches(j, player, text));
    return value;
}

int CountRegexMatches(std::string_view pattern, std::string_view text) {
    re2::RE2 re(re2::StringPiece(pattern.data(), pattern.size()));
    return Count(re, text);
}

}  // namespace qb::tictactoe
