/*
 * Turns colours and states into fixed names, and reads a colour back by comparing with those same
 * names, so the spelling is kept in one place.
 */
#include "games/ludo/TokenTypes.h"

#include <cctype>

namespace qb::ludo {

const char* ColourName(TokenType type) {
    switch (type) {
        case TokenType::Blue:
            return "Blue";
        case TokenType::Red:
            return "Red";
        case TokenType::Green:
            return "Green";
        case TokenType::Yellow:
            return "Yellow";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

const char* StateName(TokenState state) {
    switch (state) {
        case TokenState::Locked:
            return "Locked";
        case TokenState::Unlocking:
            return "Unlocking";
        case TokenState::Idle:
            return "Idle";
        case TokenState::MovingForward:
            return "MovingForward";
        case TokenState::ReturningHome:
            return "ReturningHome";
        case TokenState::Finish:
            return "Finish";
    }
    return "?";
}

bool ParseColour(const std::string& text, TokenType& out) {
    std::string lower;
    // The cast matters because tolower is undefined for negative char values.
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (TokenType type : kAllColours) {
        std::string name = ColourName(type);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // One letter is enough since b, r, g and y differ; empty or unknown text fails and leaves
        // out unchanged.
        if (lower == name || (lower.size() == 1 && lower[0] == name[0])) {
            out = type;
            return true;
        }
    }
    return false;
}

}  // namespace qb::ludo
