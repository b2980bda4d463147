#pragma once
// A plain copy of a position for fast search, the same for either side: one byte a square, the side to move
// and a Zobrist key. The rules are the board's own: men step forward and capture both ways, kings fly and
// land just behind the piece they take, capturing is compulsory, a chain goes on with the same piece (a man
// crowned on the way goes on as a king) and a taken piece leaves at once. A test holds the turns it lists
// against the rule objects on random positions.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/checkers/PawnColor.h"
#include "games/checkers/TileIndex.h"

namespace qb::checkers {

class TileGetter;

// White is positive, Black negative; a king is worth two in magnitude.
enum PieceCode : std::int8_t { kEmpty = 0, kWhiteMan = 1, kWhiteKing = 2, kBlackMan = -1, kBlackKing = -2 };

// One whole turn: a step, or every jump of a chain. Squares are row * size + column.
struct Turn {
    static constexpr int kMaxJumps = 40;  // more than any side can lose on 12 x 12

    std::array<std::uint8_t, kMaxJumps + 1> path{};  // the start square, then each landing
    std::array<std::uint8_t, kMaxJumps> taken{};     // the squares of the pieces taken, in order
    std::array<std::int8_t, kMaxJumps> takenPiece{};
    std::uint8_t landings = 0;
    std::uint8_t captures = 0;
    std::int8_t piece = kEmpty;  // the mover as it started
    bool promotes = false;

    int From() const { return path[0]; }
    int To() const { return path[landings]; }
    bool SamePath(const Turn& other) const;
    // Small and cheap, for move ordering: the start, the end, the first landing and how many were taken.
    std::uint32_t Key() const {
        return static_cast<std::uint32_t>(path[0]) | static_cast<std::uint32_t>(To()) << 8 |
               static_cast<std::uint32_t>(path[1]) << 16 | static_cast<std::uint32_t>(captures) << 24;
    }
};

class CheckersPosition {
  public:
    static constexpr int kMaxSize = 12;

    explicit CheckersPosition(int size = 8);
    // The opening: `pawnRows` rows of men each, White on the low rows; White moves first.
    static CheckersPosition Standard(int size, int pawnRows);
    // The live pieces of a board, with `toMove` to move.
    static CheckersPosition FromBoard(const TileGetter& tiles, PawnColor toMove);

    int Size() const { return _size; }
    int Square(int column, int row) const { return row * _size + column; }
    TileIndex IndexOf(int square) const { return {square % _size, square / _size}; }
    std::int8_t At(int square) const { return _squares[static_cast<std::size_t>(square)]; }
    std::int8_t At(int column, int row) const { return At(Square(column, row)); }
    void Set(int column, int row, std::int8_t piece);
    PawnColor ToMove() const { return _side > 0 ? PawnColor::White : PawnColor::Black; }
    int Side() const { return _side; }  // +1 White, -1 Black
    void SetToMove(PawnColor color);
    std::uint64_t Key() const { return _key; }
    int Count(std::int8_t piece) const;

    // Every legal turn of the side to move (only captures when there is one); none means it has lost.
    void Turns(std::vector<Turn>& out) const;
    bool HasCapture() const;
    bool HasAnyTurn() const;
    void Play(const Turn& turn);
    void Undo(const Turn& turn);

    // Turned half round with the colours swapped: the same game seen from the other side.
    CheckersPosition Rotated() const;
    // The same turn on the rotated position.
    Turn Rotate(const Turn& turn) const;

    // "c3", column letter then row number, "a1" being White's left corner.
    std::string SquareName(int square) const;
    // "c3-d4" for a step, "c3xe5xc7" for a chain.
    std::string TurnName(const Turn& turn) const;

  private:
    bool Inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < _size && row < _size;
    }
    void Put(int square, std::int8_t piece);
    // Follows every chain the piece on `square` can make from here, adding the finished ones.
    void ExtendChain(Turn& turn, int square, std::int8_t piece, std::vector<Turn>& out);
    bool CanCapture(int square, std::int8_t piece) const;
    void AddSteps(int square, std::int8_t piece, std::vector<Turn>& out) const;

    int _size;
    int _side = 1;
    std::uint64_t _key = 0;
    std::array<std::int8_t, kMaxSize * kMaxSize> _squares{};
};

}  // namespace qb::checkers
