#pragma once
// The colours, seat kinds and token states of the game, with the names shown and printed for them.
#include <array>
#include <string>

namespace qb::ludo {

enum class TokenType { Blue = 0, Red = 1, Green = 2, Yellow = 3 };
enum class TokenPlayer { Human = 0, Computer = 1 };
// A computer seat's strength: Standard is the game's own seat, Expert the one of ExpertSeat.h; Random, any
// movable token, is the tools' reference player.
enum class SeatStrength { Standard = 0, Expert = 1, Random = 2 };
enum class TokenState {
    Locked = 0,
    Unlocking = 1,
    Idle = 2,
    MovingForward = 3,
    ReturningHome = 4,
    Finish = 5
};

inline constexpr int kColourCount = 4;
inline constexpr int kTokensPerColour = 4;
inline constexpr std::array<TokenType, kColourCount> kAllColours{TokenType::Blue, TokenType::Red,
                                                                 TokenType::Green, TokenType::Yellow};

inline int Index(TokenType type) {
    return static_cast<int>(type);
}
const char* ColourName(TokenType type);  // "Blue"
const char* StateName(TokenState state);
bool ParseColour(const std::string& text, TokenType& out);  // case-insensitive "blue" / "b"
// Unlocking, moving forward and returning home are animations the turn waits for.
inline bool IsAnimating(TokenState s) {
    return s == TokenState::Unlocking || s == TokenState::MovingForward || s == TokenState::ReturningHome;
}

}  // namespace qb::ludo
