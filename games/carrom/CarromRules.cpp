#include "games/carrom/CarromRules.h"

namespace qb::carrom {

void Referee::Start(bool vsComputer, Side first) {
    *this = Referee();
    _vsComputer = vsComputer;
    _shooter = first;
}

void Referee::Restore(const RefereeState& state) {
    *this = Referee();
    _sides = state.sides;
    _shooter = state.shooter;
    _vsComputer = state.vsComputer;
    _reviveUsed = state.reviveUsed;
    _redWaiting = state.redWaiting;
}

bool Referee::redOnBoard() const {
    return !_redWaiting && !_redInShot && !_sides[0].holdsRed && !_sides[1].holdsRed;
}

void Referee::OnPocketed(CoinKind kind) {
    if (_winner) return;
    switch (kind) {
        case CoinKind::White:
            ++_white;
            break;
        case CoinKind::Black:
            ++_black;
            break;
        case CoinKind::Red:
            _redInShot = true;
            break;
    }
}

void Referee::Credit(ShotResult& r) {
    r.white = _white;
    r.black = _black;
    mut(Side::One).earned += _white;
    mut(Side::Two).earned += _black;
    _white = _black = 0;
}

bool Referee::ReturnRed() {
    const bool returned = _redInShot || _redWaiting;
    _redInShot = _redWaiting = false;
    return returned;
}

void Referee::NextShooter(NextShot next) {
    _foul = false;
    _white = _black = 0;
    if (next == NextShot::PassTurn) {
        _redInShot = false;
        _shooter = Other(_shooter);
    }
}

ShotResult Referee::Finish(ShotResult r, Side winner, bool byFouls) {
    r.next = NextShot::MatchOver;
    r.winner = winner;
    r.byFouls = byFouls;
    _winner = winner;
    return r;
}

ShotResult Referee::EndShot() {
    ShotResult r;
    r.shooter = _shooter;
    if (_winner || _awaitingRevive) {
        r.next = _winner ? NextShot::MatchOver : NextShot::OfferRevive;
        r.winner = _winner;
        return r;
    }
    SideState& me = mut(_shooter);
    if (_foul) {
        r.foul = true;
        me.lives = me.lives > 0 ? me.lives - 1 : 0;
        if (me.lives > 0) {
            Credit(r);
            if (ReturnRed()) r.red = RedChange::Returned;
            r.next = NextShot::PassTurn;
            NextShooter(r.next);
            return r;
        }
        if (_vsComputer && _shooter == Side::One && !_reviveUsed) {
            _awaitingRevive = true;
            _pending = r;
            r.next = NextShot::OfferRevive;
            return r;
        }
        r.white = _white;
        r.black = _black;
        return Finish(r, Other(_shooter), true);
    }

    Credit(r);
    const int own = _shooter == Side::One ? r.white : r.black;
    if (_redInShot) {
        if (!_redWaiting) {
            // Own coins of this same shot do not cover it; the next shot must.
            _redWaiting = true;
            r.red = RedChange::Waiting;
        } else if (own > 0) {
            me.holdsRed = true;
            _redWaiting = _redInShot = false;
            r.red = RedChange::Covered;
        } else {
            ReturnRed();
            r.red = RedChange::Returned;
        }
    }
    if (me.earned == kCoinsToWin && (me.holdsRed || !redOnBoard())) return Finish(r, _shooter, false);
    r.next = (own > 0 || _redWaiting) ? NextShot::ShootAgain : NextShot::PassTurn;
    NextShooter(r.next);
    return r;
}

ShotResult Referee::AnswerRevive(bool accepted) {
    if (!_awaitingRevive) return EndShot();
    _awaitingRevive = false;
    ShotResult r = _pending;
    if (!accepted) {
        r.white = _white;
        r.black = _black;
        return Finish(r, Other(_shooter), true);
    }
    _reviveUsed = true;
    mut(_shooter).lives = SideState::kLives;
    Credit(r);
    if (ReturnRed()) r.red = RedChange::Returned;
    r.next = NextShot::ShootAgain;
    NextShooter(r.next);
    return r;
}

}  // namespace qb::carrom
