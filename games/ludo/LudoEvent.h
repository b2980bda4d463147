#pragma once
// What happened in the game since the screen last looked: the screen animates and sounds these, the tool
// prints them.
#include "games/ludo/TokenTypes.h"

namespace qb::ludo {

class Token;

struct LudoEvent {
    enum class Kind {
        TurnStarted,    // colour's die is shown (highlight its quarter)
        RollStarted,    // the die starts rolling
        DiceRolled,     // number
        SixThreeTimes,  // the third six in a row: not played
        TurnPassed,     // to colour
        TokenUnlocked,  // token leaves its base
        TokenMoved,     // token from -> to (path indices)
        Captured,       // token sent home by other
        Hop,            // token ended a hop (jump sound)
        TokenFinished,  // token reached its finish
        GameEnded,      // colour has every token home
    };
    Kind kind;
    TokenType colour = TokenType::Blue;
    int number = 0;
    Token* token = nullptr;
    Token* other = nullptr;
    int from = 0;
    int to = 0;
};

}  // namespace qb::ludo
