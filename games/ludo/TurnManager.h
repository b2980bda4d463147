#pragma once
// Whose turn it is and what the turn waits for: the pause before a turn, the computer's pause before its
// roll, the roll, the choice (a tap, the only movable token, or the computer), and the tokens' animations.
// A six rolls again unless it is the third in a row; the first colour with every token home wins.
#include <functional>
#include <vector>

#include "games/ludo/Dice.h"
#include "games/ludo/LudoEvent.h"
#include "games/ludo/OpponentController.h"
#include "games/ludo/TokenManager.h"

namespace qb::ludo {

class TurnManager {
  public:
    static constexpr float kTurnStartSeconds = 0.55f;
    static constexpr float kComputerRollSeconds = 0.55f;

    enum class Phase { Off, TurnStart, ComputerWait, HumanRoll, Rolling, HumanChoose, Moving, GameOver };

    TurnManager(TokenManager& tokens, Dice& dice, OpponentController& opponent);

    void Init(const std::vector<TokenType>& selectedTypes);
    // After Init and the tokens put back: a saved turn goes on. die 0: the turn starts (its roll to come);
    // else a person's rolled die waits for the choice of a token.
    void Resume(int seat, int turns, int sixes, int die);
    void Stop() { _phase = Phase::Off; }
    void Update(float dt);

    // A tap on the current colour's die; a tap on the board (cells) that may pick a selectable token.
    void OnDiceTapped();
    bool OnBoardTapped(Vec2 point, float half);

    void TokenSelected(Token* token);
    void DiceRolled(int number);
    void TokenAnimationsEnd();

    Phase phase() const { return _phase; }
    bool started() const { return _phase != Phase::Off; }
    TokenType current() const {
        return _selectedTypes.empty() ? TokenType::Blue
                                      : _selectedTypes[static_cast<std::size_t>(_currentToken)];
    }
    bool currentIsHuman() const;
    int lastDiceNum() const { return _lastDiceNum; }
    int diceSixCount() const { return _diceSixCount; }
    bool highlighted() const { return _highlight; }
    bool gameOver() const { return _phase == Phase::GameOver; }
    TokenType winner() const { return _winner; }
    int turns() const { return _turns; }
    int currentSeat() const { return _currentToken; }

    std::vector<LudoEvent>& events() { return _events; }

  private:
    void StartTurn();
    void NextTurn();
    void Emit(LudoEvent e) { _events.push_back(e); }

    TokenManager& _tokens;
    Dice& _dice;
    OpponentController& _opponent;
    std::vector<TokenType> _selectedTypes;
    int _currentToken = 0;
    int _lastDiceNum = 0;
    int _diceSixCount = 0;
    Phase _phase = Phase::Off;
    float _timer = 0;
    bool _highlight = false;
    TokenType _winner = TokenType::Blue;
    int _turns = 0;
    std::vector<LudoEvent> _events;
};

}  // namespace qb::ludo
