/*
 * Runs the turn as a state machine driven by Update, taps and the callbacks of the dice and
 * tokens. A turn goes from its opening pause to a roll, DiceRolled finds or awaits a token,
 * TokenSelected sets it moving, and TokenAnimationsEnd either repeats the seat or passes on. What
 * happens is queued as events for the caller to read and clear. Init must come before Resume,
 * which needs the seat list.
 */
#include "games/ludo/TurnManager.h"

#include <algorithm>

namespace qb::ludo {

// The callbacks capture this, so the manager has to stay at its address and outlive any use of the
// dice and tokens that could call them.
TurnManager::TurnManager(TokenManager& tokens, Dice& dice, OpponentController& opponent)
    : _tokens(tokens), _dice(dice), _opponent(opponent) {
    _dice.onDiceRolled = [this](int n) { DiceRolled(n); };
    _tokens.onTokenAnimationsDone = [this] { TokenAnimationsEnd(); };
    _tokens.onCapture = [this](Token& mover, Token& captured) {
        Emit({LudoEvent::Kind::Captured, captured.type(), 0, &captured, &mover});
    };
    _tokens.onHop = [this](Token& t) { Emit({LudoEvent::Kind::Hop, t.type(), 0, &t}); };
    _tokens.onStateChanged = [this](Token& t, TokenState, TokenState now) {
        if (now == TokenState::Finish) Emit({LudoEvent::Kind::TokenFinished, t.type(), 0, &t});
    };
}

void TurnManager::Init(const std::vector<TokenType>& selectedTypes) {
    _selectedTypes = selectedTypes;
    _currentToken = 0;
    _lastDiceNum = 0;
    _diceSixCount = 0;
    _turns = 0;
    _events.clear();
    _dice.Reset();
    // Without seats the phase stays Off, because NextTurn takes a remainder by the seat count.
    if (_selectedTypes.empty()) {
        _phase = Phase::Off;
        return;
    }
    StartTurn();
}

// Sets the turn count directly instead of calling StartTurn, which would count the saved turn
// again. A saved die does not go through DiceRolled either, so a six is not added to sixes and no
// roll event is repeated.
void TurnManager::Resume(int seat, int turns, int sixes, int die) {
    if (_selectedTypes.empty()) return;
    _currentToken = std::clamp(seat, 0, static_cast<int>(_selectedTypes.size()) - 1);
    _turns = turns;
    _diceSixCount = sixes;
    _highlight = false;
    _dice.Reset();
    if (die <= 0) {
        _phase = Phase::TurnStart;
        _timer = kTurnStartSeconds;
        return;
    }
    // The roll is made: the choice it left, as DiceRolled would have offered it.
    _highlight = true;
    _lastDiceNum = die;
    _dice.Show(die);
    const auto movable = _tokens.GetMovableTokens(current(), die);
    if (movable.size() >= 2 && currentIsHuman()) {
        for (Token* t : movable) t->SetSelectionMode(true);
        _phase = Phase::HumanChoose;
    } else {
        TokenSelected(movable.empty() ? nullptr : movable.front());
    }
}

// The first token speaks for the whole colour; a colour without tokens is treated as a computer
// seat.
bool TurnManager::currentIsHuman() const {
    const auto tokens = _tokens.Tokens(current());
    return !tokens.empty() && tokens.front()->Player() == TokenPlayer::Human;
}

// Leaves the seat and the count of sixes alone, so it also serves for the extra roll after a six;
// that roll counts as a further turn in _turns.
void TurnManager::StartTurn() {
    _phase = Phase::TurnStart;
    _timer = kTurnStartSeconds;
    ++_turns;
}

// Clearing the sixes here keeps one seat's run from carrying over to the next. With four seats,
// seat 3 is followed by (3 + 1) % 4 = 0.
void TurnManager::NextTurn() {
    _diceSixCount = 0;
    _currentToken = (_currentToken + 1) % static_cast<int>(_selectedTypes.size());
    Emit({LudoEvent::Kind::TurnPassed, current()});
    StartTurn();
}

void TurnManager::Update(float dt) {
    if (_phase == Phase::Off || _phase == Phase::GameOver) return;
    // During the two pauses neither the dice nor the tokens advance. At 30 steps a second a pause
    // of 0.55 lasts 17 steps, and the overshoot is not carried into the next one.
    if (_phase == Phase::TurnStart || _phase == Phase::ComputerWait) {
        _timer -= dt;
        if (_timer > 0) return;
        if (_phase == Phase::TurnStart) {
            _highlight = true;
            Emit({LudoEvent::Kind::TurnStarted, current()});
            if (currentIsHuman()) {
                _dice.SetTappable(true);
                _phase = Phase::HumanRoll;
            } else {
                _phase = Phase::ComputerWait;
                _timer = kComputerRollSeconds;
            }
        } else {
            _dice.SetTappable(false);
            // The phase changes before the die starts, so a phase chosen by DiceRolled cannot be
            // overwritten here.
            _phase = Phase::Rolling;
            _dice.Roll();
            Emit({LudoEvent::Kind::RollStarted, current()});
        }
        return;
    }
    _dice.Update(dt);
    _tokens.Update(dt);
}

void TurnManager::OnDiceTapped() {
    if (_phase != Phase::HumanRoll || !_dice.tappable() || _dice.rolling()) return;
    _phase = Phase::Rolling;
    _dice.Tap();
    Emit({LudoEvent::Kind::RollStarted, current()});
}

bool TurnManager::OnBoardTapped(Vec2 point, float half) {
    if (_phase != Phase::HumanChoose) return false;
    // One tap picks one token, even where two selectable ones share a square.
    Token* token = _tokens.SelectableTokenAt(point, half);
    if (!token) return false;
    TokenSelected(token);
    return true;
}

void TurnManager::DiceRolled(int number) {
    const TokenType colour = current();
    Emit({LudoEvent::Kind::DiceRolled, colour, number});
    // The count rises only on a six. With two already counted, a third makes 3 and the turn passes
    // without a move.
    if (number == 6 && ++_diceSixCount == 3) {
        _dice.SetTappable(false);
        _diceSixCount = 0;
        _lastDiceNum = number;
        Emit({LudoEvent::Kind::SixThreeTimes, colour, number});
        NextTurn();
        return;
    }
    _lastDiceNum = number;
    const auto movable = _tokens.GetMovableTokens(colour, number);
    // A six with nothing movable goes on from here, but still ends in NextTurn: through a null
    // choice for the computer, or the last branch for a person.
    if (number != 6 && movable.empty()) {
        NextTurn();
        return;
    }
    _dice.SetTappable(false);
    if (!currentIsHuman()) {
        TokenSelected(_opponent.Choose(colour, number).token);
        return;
    }
    if (movable.size() == 1) {
        TokenSelected(movable.front());
    } else if (movable.size() >= 2) {
        for (Token* t : movable) t->SetSelectionMode(true);
        _phase = Phase::HumanChoose;
    } else {
        NextTurn();
    }
}

// Both people's and computers' choices end here. A null token or one of another colour passes the
// turn.
void TurnManager::TokenSelected(Token* token) {
    _tokens.SetSelectionMode(current(), false);
    _highlight = false;
    if (!token || token->type() != current()) {
        NextTurn();
        return;
    }
    if (token->state() == TokenState::Locked) {
        // A locked token picked without a six passes the turn instead of waiting for ever.
        if (_lastDiceNum != 6) {
            NextTurn();
            return;
        }
        _phase = Phase::Moving;
        token->Unlock();
        Emit({LudoEvent::Kind::TokenUnlocked, token->type(), _lastDiceNum, token});
        return;
    }
    // Read before MoveToken so that the event can carry both the old and the new destination.
    const int from = token->Destination();
    // Has to be set before the move, since TokenAnimationsEnd ignores calls in any other phase and
    // the turn would then never end.
    _phase = Phase::Moving;
    if (!token->MoveToken(_lastDiceNum)) {
        NextTurn();
        return;
    }
    Emit({LudoEvent::Kind::TokenMoved, token->type(), _lastDiceNum, token, nullptr, from,
          token->Destination()});
}

void TurnManager::TokenAnimationsEnd() {
    if (_phase != Phase::Moving) return;
    const TokenType colour = current();
    // Checked before the six, so a six that brings the last token home ends the game instead of
    // granting another roll.
    if (_tokens.AllFinished(colour)) {
        _phase = Phase::GameOver;
        _winner = colour;
        _dice.SetTappable(false);
        Emit({LudoEvent::Kind::GameEnded, colour});
        return;
    }
    // Only the six rolls again; capturing and finishing do not.
    if (_lastDiceNum == 6)
        StartTurn();
    else
        NextTurn();
}

}  // namespace qb::ludo
