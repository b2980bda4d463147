#pragma once
// The Expert seat: tries every token the die can move and keeps the one whose result is worth most, looking
// one round of the others' rolls ahead. A result is worth the seat's progress (more for each square further
// on), minus what its tokens on open squares stand to lose to the rolls of the tokens behind them, plus what
// its captures took from the others and what its tokens threaten in turn, so that it stays in the others'
// way. Ties go to the earlier token.
#include "games/ludo/OpponentController.h"
#include "games/ludo/TokenManager.h"

namespace qb::ludo {

OpponentChoice ChooseExpert(const TokenManager& tokens, TokenType type, int dice);

}  // namespace qb::ludo
