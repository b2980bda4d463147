#pragma once
// The board on screen: yards, track, arrowed home columns, stars on the safe squares and the centre; the
// die places of the seats with their names; the tokens (one node each, tappable while selectable) and the
// die of the colour to move (a node too, so a tap or a script can find it).
#include <functional>
#include <string>
#include <vector>

#include "games/ludo/GameMaster.h"
#include "platform/scene/Node.h"

namespace qb::ludo {

class BoardView;

class TokenView : public Node {
  public:
    TokenView(BoardView& board, Token& token);
    void Draw(Renderer& r) override;
    Token& token() const { return _token; }

  private:
    BoardView& _board;
    Token& _token;
};

class DiceView : public Node {
  public:
    explicit DiceView(BoardView& board);
    void Draw(Renderer& r) override;
    std::string Text() const override;

  private:
    BoardView& _board;
};

class BoardView : public Node {
  public:
    explicit BoardView(GameMaster& game);

    // The board square and whether the die places go beside it (landscape) or above and below it.
    void SetGeometry(Rect board, bool beside);
    Rect boardRect() const { return _board; }
    float cell() const { return _board.w / _game.board().layout().extent; }
    Vec2 CellToLocal(Vec2 cell) const {
        return {_board.x + cell.x * this->cell(), _board.y + cell.y * this->cell()};
    }
    Vec2 DiePlace(TokenType type) const;
    float dieSide() const { return cell() * 1.9f; }

    // The token nodes follow the game's tokens (made anew when a game starts) and their squares.
    void Sync(float dt);
    void SetSeatNames(std::vector<std::string> names) { _seatNames = std::move(names); }
    void OnEvent(const LudoEvent& e);

    GameMaster& game() const { return _game; }
    float clock() const { return _clock; }
    std::function<void(Token&)> onTokenTapped;
    std::function<void()> onDiceTapped;

    void Draw(Renderer& r) override;
    void DrawOver(Renderer& r) override;

  private:
    void DrawTrack(Renderer& r) const;
    void DrawYards(Renderer& r) const;
    void DrawCentre(Renderer& r) const;
    void DrawDiePlaces(Renderer& r) const;
    Vec2 TokenSpot(const Token& t) const;

    struct Mark {
        Vec2 cell;
        TokenType type;
        float age = 0;
        bool capture = false;
    };

    GameMaster& _game;
    Rect _board;
    bool _beside = false;
    float _clock = 0;
    std::vector<TokenView*> _tokens;
    int _generation = -1;  // of the tokens the nodes were made for
    DiceView* _dice = nullptr;
    std::vector<Mark> _marks;
    std::vector<std::string> _seatNames;
};

}  // namespace qb::ludo
