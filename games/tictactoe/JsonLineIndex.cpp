#include "games/tictactoe/JsonLineIndex.h"

#include <cctype>

namespace qb::tictactoe {

JsonLineIndex::JsonLineIndex(std::string_view text) {
    int line = 1;
    int depth = 0;
    std::string lastString;
    int lastStringLine = 1;
    std::string currentKey;  // top-level key whose value is being read
    int arrayDepth = -1;     // depth inside the array being indexed, -1 when none
    bool expectElement = false;

    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (arrayDepth >= 0 && depth == arrayDepth && expectElement && c != ']') {
            _elementLines[currentKey].push_back(line);
            expectElement = false;
        }
        if (c == '"') {
            int startLine = line;
            std::string value;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                if (text[i] == '\n') ++line;
                value.push_back(text[i]);
            }
            lastString = std::move(value);
            lastStringLine = startLine;
            continue;
        }
        switch (c) {
            case ':':
                if (depth == 1) {
                    currentKey = lastString;
                    _keyLines.emplace(currentKey, lastStringLine);
                }
                break;
            case '{':
                ++depth;
                break;
            case '[':
                ++depth;
                if (depth == 2 && arrayDepth < 0) {
                    arrayDepth = depth;
                    expectElement = true;
                    _elementLines[currentKey];
                }
                break;
            case '}':
            case ']':
                if (depth == arrayDepth) arrayDepth = -1;
                --depth;
                break;
            case ',':
                if (depth == arrayDepth) expectElement = true;
                break;
            default:
                break;
        }
    }
}

int JsonLineIndex::KeyLine(const std::string& key) const {
    auto it = _keyLines.find(key);
    return it == _keyLines.end() ? 1 : it->second;
}

int JsonLineIndex::ElementLine(const std::string& key, size_t index) const {
    auto it = _elementLines.find(key);
    if (it == _elementLines.end() || index >= it->second.size()) return KeyLine(key);
    return it->second[index];
}

int JsonLineIndex::LineOfOffset(std::string_view text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

}  // namespace qb::tictactoe
