#pragma once
// The referee of a match: what a finished shot scored, the red and its cover, fouls and lives, the one
// revive against the computer, who shoots next and who wins. Fed the pocket reports of a shot; knows
// nothing about the physics. Player 1 owns the white coins, player 2 the black ones.
#include <array>
#include <optional>

#include "games/carrom/CarromBoard.h"

namespace qb::carrom {

enum class Side { One = 0, Two = 1 };

inline Side Other(Side s) {
    return s == Side::One ? Side::Two : Side::One;
}
inline CoinKind OwnColour(Side s) {
    return s == Side::One ? CoinKind::White : CoinKind::Black;
}

struct SideState {
    static constexpr int kLives = 3;
    int lives = kLives;
    int earned = 0;         // coins of its colour credited so far
    bool holdsRed = false;  // the red is covered and stays with this side
};

enum class NextShot { ShootAgain, PassTurn, OfferRevive, MatchOver };
enum class RedChange { None, Waiting, Covered, Returned };

struct ShotResult {
    Side shooter = Side::One;
    NextShot next = NextShot::PassTurn;
    RedChange red = RedChange::None;
    bool foul = false;
    int white = 0, black = 0;  // pocketed in this shot
    std::optional<Side> winner;
    bool byFouls = false;  // the winner won because the other side ran out of lives
};

// What the referee knows between two shots: enough to carry a match on after a restart.
struct RefereeState {
    std::array<SideState, 2> sides{};
    Side shooter = Side::One;
    bool vsComputer = false;
    bool reviveUsed = false;
    bool redWaiting = false;  // pocketed earlier in this turn, waiting for its cover
};

class Referee {
  public:
    static constexpr int kCoinsToWin = 9;

    void Start(bool vsComputer, Side first);
    // Between shots only (no shot's pockets pending).
    RefereeState State() const { return {_sides, _shooter, _vsComputer, _reviveUsed, _redWaiting}; }
    void Restore(const RefereeState& state);

    Side shooter() const { return _shooter; }
    const SideState& side(Side s) const { return _sides[static_cast<int>(s)]; }
    bool vsComputer() const { return _vsComputer; }
    bool reviveUsed() const { return _reviveUsed; }
    bool redWaiting() const { return _redWaiting; }
    bool redInShot() const { return _redInShot; }
    // The red lies on the board: not waiting for its cover and held by nobody.
    bool redOnBoard() const;
    const std::optional<Side>& winner() const { return _winner; }

    void OnPocketed(CoinKind kind);
    void OnStrikerPocketed() { _foul = true; }
    ShotResult EndShot();
    // The answer to an offered revive. Accepted: lives refilled, the fatal shot settled like a foul with
    // lives left (its coins credited, the red returned), and the same side shoots again.
    ShotResult AnswerRevive(bool accepted);

  private:
    SideState& mut(Side s) { return _sides[static_cast<int>(s)]; }
    void Credit(ShotResult& r);
    // Returns a waiting or just-pocketed red to the board.
    bool ReturnRed();
    void NextShooter(NextShot next);
    ShotResult Finish(ShotResult r, Side winner, bool byFouls);

    std::array<SideState, 2> _sides{};
    Side _shooter = Side::One;
    bool _vsComputer = false;
    bool _reviveUsed = false;
    bool _redWaiting = false;  // pocketed in an earlier shot of this turn, waiting for its cover
    bool _redInShot = false;   // pocketed and not yet settled
    bool _foul = false;
    int _white = 0, _black = 0;
    bool _awaitingRevive = false;
    ShotResult _pending;
    std::optional<Side> _winner;
};

}  // namespace qb::carrom
