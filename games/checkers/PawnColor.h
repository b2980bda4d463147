#pragma once
// The two sides. White starts on the low rows and moves towards higher rows.
#include <string>

namespace qb::checkers {

enum class PawnColor { White = 0, Black = 1 };

inline PawnColor OppositeColor(PawnColor color) {
    return color == PawnColor::White ? PawnColor::Black : PawnColor::White;
}

// "WHITE" / "BLACK", as the banner and the game-over panel show it.
inline std::string ColorName(PawnColor color) {
    return color == PawnColor::White ? "WHITE" : "BLACK";
}

}  // namespace qb::checkers
