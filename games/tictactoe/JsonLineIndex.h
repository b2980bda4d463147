#pragma once
// Where things sit in a JSON text: the line of each top-level key and of each element of the top-level
// arrays. The JSON reader does not keep positions, and level problems are reported by line.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qb::tictactoe {

class JsonLineIndex {
  public:
    explicit JsonLineIndex(std::string_view text);

    // Line (1-based) of a top-level key; 1 when the key is absent.
    int KeyLine(const std::string& key) const;
    // Line of element `index` of the array under a top-level key; the key's line when unknown.
    int ElementLine(const std::string& key, size_t index) const;

    static int LineOfOffset(std::string_view text, size_t offset);

  private:
    std::map<std::string, int> _keyLines;
    std::map<std::string, std::vector<int>> _elementLines;
};

}  // namespace qb::tictactoe
