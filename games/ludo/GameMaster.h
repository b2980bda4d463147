#pragma once
// One game of the board: the seats, the die, the tokens, the turns and the computer seats, driven by the
// frame clock. Pure model: the screen reads it and forwards taps, the tool and the tests drive it directly.
#include <cstdint>
#include <optional>
#include <vector>

#include "games/ludo/Board.h"
#include "games/ludo/Dice.h"
#include "games/ludo/LudoSave.h"
#include "games/ludo/OpponentController.h"
#include "games/ludo/TokenManager.h"
#include "games/ludo/TurnManager.h"
#include "platform/core/Random.h"
#include "shell/dialogs/DialogEndTypes.h"

namespace qb::ludo {

class GameMaster {
  public:
    explicit GameMaster(std::uint64_t seed, const BoardLayout& layout = BoardLayout::Classic());
    GameMaster(const GameMaster&) = delete;
    GameMaster& operator=(const GameMaster&) = delete;

    std::vector<TokenType> SelectedTokens;
    std::vector<TokenPlayer> SelectedTokenPlayers;
    void SetSeats(const std::vector<Seat>& seats);
    std::vector<Seat> seats() const;

    // Creates the tokens for the seats and starts the first turn; false (and an empty board) for bad seats.
    bool OnPlay(TokenMotion motion = {});
    void Stop();
    void Update(float dt);

    // The end card from the player's side: against computers "YOU WIN!" or "GAME OVER", between people
    // (or computers only) the winning colour; the line keeps the colour's "...WIN".
    std::optional<DialogEndRequest> TakeEndDialogRequest();
    static DialogEndRequest EndRequestFor(TokenType winner, const std::vector<Seat>& seats, int turns);

    Board& board() { return _board; }
    const Board& board() const { return _board; }
    TokenManager& tokens() { return _tokens; }
    const TokenManager& tokens() const { return _tokens; }
    Dice& dice() { return _dice; }
    const Dice& dice() const { return _dice; }
    TurnManager& turns() { return _turns; }
    const TurnManager& turns() const { return _turns; }
    OpponentController& opponent() { return _opponent; }
    bool playing() const { return _playing; }
    // The game as a save, while nothing moves and after the first turn; nothing otherwise.
    std::optional<LudoSave> Capture() const;
    // The saved seats, tokens and turn; false (and nothing started) when they do not fit this board.
    bool Restore(const LudoSave& save, TokenMotion motion = {});
    std::optional<LudoSave> ReadSavedGame() const;
    // At the save moments, and by itself each time a person's roll is due: the game in progress is written
    // (mid-roll or mid-move the last save stays); a finished game's file removed.
    void SaveProgress() const;
    int PathLength() const;

    // Changes whenever the tokens are made anew or cleared, so views never hold on to old ones.
    int generation() const { return _generation; }

  private:
    Board _board;
    Rng _rng;
    Dice _dice;
    TokenManager _tokens;
    OpponentController _opponent;
    TurnManager _turns;
    bool _playing = false;
    bool _endTaken = false;
    int _generation = 0;
};

}  // namespace qb::ludo
