#pragma once
// Every token of the game, by colour in seat order: creating them for the seats, the locked, unlocked and
// movable queries, captures on entering a square, and the moment every animation has ended.
#include <functional>
#include <memory>
#include <vector>

#include "games/ludo/Board.h"
#include "games/ludo/Token.h"

namespace qb::ludo {

struct Seat {
    TokenType type = TokenType::Blue;
    TokenPlayer player = TokenPlayer::Human;
    SeatStrength strength = SeatStrength::Standard;  // of a computer seat
    bool operator==(const Seat&) const = default;
};

class TokenManager {
  public:
    explicit TokenManager(Board& board) : _board(board) {}

    // Refuses (and leaves the board empty) with more than four seats, a colour twice, or a seat array and
    // a kind array of different lengths.
    bool Init(const std::vector<TokenType>& types, const std::vector<TokenPlayer>& players,
              TokenMotion motion = {});
    void Clear();

    const std::vector<TokenType>& colours() const { return _colours; }
    std::vector<Token*> Tokens(TokenType type) const;
    const std::vector<std::unique_ptr<Token>>& all() const { return _all; }
    std::vector<Token*> GetLockedTokens(TokenType type) const;
    std::vector<Token*> GetUnlockedTokens(TokenType type) const;
    std::vector<Token*> GetMovableTokens(TokenType type, int dice) const;
    bool AllFinished(TokenType type) const;
    bool AnyAnimating() const;
    void SetSelectionMode(TokenType type, bool on);
    // The first selectable token whose square box (half size `half`, in cells) holds the point.
    Token* SelectableTokenAt(Vec2 point, float half) const;

    void Update(float dt);

    std::function<void()> onTokenAnimationsDone;
    std::function<void(Token& mover, Token& captured)> onCapture;
    std::function<void(Token&)> onHop;
    std::function<void(Token&, TokenState last, TokenState now)> onStateChanged;

  private:
    void OnEnterSquare(Token& token, Square& square);
    void OnStateChanged(Token& token, TokenState last, TokenState now);

    Board& _board;
    std::vector<TokenType> _colours;
    std::vector<std::unique_ptr<Token>> _all;
};

}  // namespace qb::ludo
