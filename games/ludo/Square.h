#pragma once
// A square of the board while a game runs: where it is, whether it is safe, whether it ends a path, and the
// tokens standing on it in arrival order.
#include <algorithm>
#include <vector>

#include "platform/core/Geometry.h"

namespace qb::ludo {

class Token;

struct Square {
    int id = 0;
    Vec2 position;
    bool Safe = false;
    bool finishPoint = false;  // the last square of some colour's path
    std::vector<Token*> Tokens;

    void AddToken(Token* token) { Tokens.push_back(token); }
    void RemoveToken(Token* token) {
        Tokens.erase(std::remove(Tokens.begin(), Tokens.end(), token), Tokens.end());
    }
    // Where the token stands among the others here (0 when alone), so the screen can fan them out.
    int SlotOf(const Token* token) const {
        auto it = std::find(Tokens.begin(), Tokens.end(), token);
        return it == Tokens.end() ? 0 : static_cast<int>(it - Tokens.begin());
    }
};

}  // namespace qb::ludo
