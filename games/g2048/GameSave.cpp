#include "games/g2048/GameSave.h"

#include <algorithm>

#include "platform/storage/SaveJson.h"

namespace qb::g2048 {

using namespace savejson;

std::string GameSave::ToJson() const {
    return json{{"version", 1},   {"width", width}, {"height", height},          {"cells", cells},
                {"score", score}, {"moves", moves}, {"bestAtStart", bestAtStart}}
        .dump();
}

std::optional<GameSave> GameSave::FromJson(std::string_view text, int width, int height,
                                           const std::vector<TileState>& states, std::string& why) {
    return Parse(text, 1, why, [&](const json& doc) {
        GameSave save;
        save.width = Int(doc, "width", width, width);
        save.height = Int(doc, "height", height, height);
        const std::size_t count = static_cast<std::size_t>(width * height);
        int tiles = 0;
        for (const json& cell : Array(doc, "cells", count, count)) {
            const int n = static_cast<int>(IntValue(cell, 0, 1 << 30, "a cell"));
            Require(n == 0 || std::any_of(states.begin(), states.end(),
                                          [n](const TileState& s) { return s.number == n; }),
                    "a cell holds " + std::to_string(n) + ", which is no tile");
            tiles += n != 0;
            save.cells.push_back(n);
        }
        Require(tiles > 0, "the board is empty");
        save.score = Int(doc, "score", 0, 1 << 30);
        save.moves = Int(doc, "moves", 1, 1 << 30);
        save.bestAtStart = Int(doc, "bestAtStart", 0, 1 << 30);
        return save;
    });
}

}  // namespace qb::g2048
