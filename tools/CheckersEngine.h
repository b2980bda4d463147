#pragma once
// Checkers for the engine protocol and the ladder: `new size=N pawnrows=R movetime=MS`, moves in the notation
// of docs/engine-protocol.md ("c3-d4", "e3xc5xe7"). Levels beginner, easy, medium, hard, veryhard (the game's
// depths 1 to 5) and expert; "depthN" is the game's own search N plies deep (a reference player).
#include <memory>
#include <string>
#include <vector>

#include "tools/TurnEngine.h"

namespace qb {
std::unique_ptr<TurnEngine> MakeCheckersEngine();
// checkers ladder [--games N] [--seed S] [--size N] [--pawnrows R] [--against depth7]
int RunCheckersTool(const std::vector<std::string>& args);
}  // namespace qb
