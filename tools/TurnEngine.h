#pragma once
// A two-sided board game as the engine protocol and the ladder see it: options, moves in the game's own
// notation from the start, the levels of its computer player, and the result. One adapter per game.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Random.h"

namespace qb {

class TurnEngine {
  public:
    enum class Outcome { Ongoing, FirstWins, SecondWins, Draw };
    using Options = std::map<std::string, std::string>;

    virtual ~TurnEngine() = default;
    // Level names, weakest first; `go level=NAME` takes them in any case.
    virtual std::vector<std::string> Levels() const = 0;
    // A fresh start position with these options; the error text when one is unknown or out of range
    // (the engine then keeps its previous game).
    virtual std::string New(const Options& options) = 0;
    // Plays one move of the side to move; the error text when it is not a legal move (nothing changes).
    virtual std::string Play(const std::string& move) = 0;
    virtual std::vector<std::string> LegalMoves() const = 0;
    virtual Outcome Result() const = 0;
    // Levels() and any reference players of the tools (CF "depth2": a plain two-ply search).
    virtual bool KnowsLevel(const std::string& level) const;
    // The move the level picks for the side to move; empty when the game is over.
    virtual std::string BestMove(const std::string& level) = 0;

  protected:
    // The plies of a reference player named "depthN" (N from 1 to 99); 0 for any other name.
    static int ReferenceDepth(const std::string& level);
};

// The engines by protocol name: "tictactoe", "connectfour", "checkers" (those built in); null otherwise.
std::unique_ptr<TurnEngine> MakeTurnEngine(const std::string& game);
std::vector<std::string> TurnEngineNames();

}  // namespace qb
