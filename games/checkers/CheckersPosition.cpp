#include "games/checkers/CheckersPosition.h"

#include <algorithm>
#include <cstdlib>

#include "games/checkers/TileGetter.h"

namespace qb::checkers {
namespace {

constexpr int kSquares = CheckersPosition::kMaxSize * CheckersPosition::kMaxSize;
constexpr int kDirections[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

constexpr std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Zobrist {
    std::array<std::uint64_t, kSquares * 4> pieces{};
    std::uint64_t blackToMove = 0;
};

constexpr Zobrist MakeZobrist() {
    Zobrist z;
    std::uint64_t state = 0x5EEDC0FFEEull;
    for (std::uint64_t& key : z.pieces) key = SplitMix(state);
    z.blackToMove = SplitMix(state);
    return z;
}

constexpr Zobrist kZobrist = MakeZobrist();

std::uint64_t PieceKey(int square, std::int8_t piece) {
    if (piece == kEmpty) return 0;
    const int kind = piece == kWhiteMan ? 0 : piece == kWhiteKing ? 1 : piece == kBlackMan ? 2 : 3;
    return kZobrist.pieces[static_cast<std::size_t>(square * 4 + kind)];
}

bool IsKingCode(std::int8_t piece) {
    return piece == kWhiteKing || piece == kBlackKing;
}
bool Opposes(std::int8_t a, std::int8_t b) {
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

}  // namespace

bool Turn::SamePath(const Turn& other) const {
    return landings == other.landings &&
           std::equal(path.begin(), path.begin() + landings + 1, other.path.begin());
}

CheckersPosition::CheckersPosition(int size) : _size(std::clamp(size, 2, kMaxSize)) {}

CheckersPosition CheckersPosition::Standard(int size, int pawnRows) {
    CheckersPosition position(size);
    const int n = position._size;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            if ((column + row) % 2 != 0) continue;
            if (row < pawnRows)
                position.Set(column, row, kWhiteMan);
            else if (row >= n - pawnRows)
                position.Set(column, row, kBlackMan);
        }
    return position;
}

CheckersPosition CheckersPosition::FromBoard(const TileGetter& tiles, PawnColor toMove) {
    CheckersPosition position(tiles.BoardSize());
    for (PawnColor color : {PawnColor::White, PawnColor::Black})
        for (const IPawnProperties* pawn : tiles.Pawns(color)) {
            if (!pawn->IsLive()) continue;
            const TileIndex at = pawn->GetTileIndex();
            const std::int8_t magnitude = pawn->IsKing() ? 2 : 1;
            position.Set(at.Column, at.Row,
                         static_cast<std::int8_t>(color == PawnColor::White ? magnitude : -magnitude));
        }
    position.SetToMove(toMove);
    return position;
}

void CheckersPosition::Put(int square, std::int8_t piece) {
    std::int8_t& slot = _squares[static_cast<std::size_t>(square)];
    _key ^= PieceKey(square, slot) ^ PieceKey(square, piece);
    slot = piece;
}

void CheckersPosition::Set(int column, int row, std::int8_t piece) {
    if (Inside(column, row)) Put(Square(column, row), piece);
}

void CheckersPosition::SetToMove(PawnColor color) {
    const int side = color == PawnColor::White ? 1 : -1;
    if (side != _side) _key ^= kZobrist.blackToMove;
    _side = side;
}

int CheckersPosition::Count(std::int8_t piece) const {
    return static_cast<int>(std::count(_squares.begin(), _squares.begin() + _size * _size, piece));
}

bool CheckersPosition::CanCapture(int square, std::int8_t piece) const {
    const int column = square % _size, row = square / _size;
    for (const auto& d : kDirections) {
        int c = column + d[0], r = row + d[1];
        if (IsKingCode(piece))
            while (Inside(c, r) && At(c, r) == kEmpty) c += d[0], r += d[1];
        if (!Inside(c, r) || !Opposes(piece, At(c, r))) continue;
        if (Inside(c + d[0], r + d[1]) && At(c + d[0], r + d[1]) == kEmpty) return true;
    }
    return false;
}

bool CheckersPosition::HasCapture() const {
    for (int square = 0; square < _size * _size; ++square) {
        const std::int8_t piece = At(square);
        if (piece * _side > 0 && CanCapture(square, piece)) return true;
    }
    return false;
}

bool CheckersPosition::HasAnyTurn() const {
    for (int square = 0; square < _size * _size; ++square) {
        const std::int8_t piece = At(square);
        if (piece * _side <= 0) continue;
        const int column = square % _size, row = square / _size;
        for (const auto& d : kDirections) {
            if (!IsKingCode(piece) && d[1] != _side) continue;
            if (Inside(column + d[0], row + d[1]) && At(column + d[0], row + d[1]) == kEmpty) return true;
        }
        if (CanCapture(square, piece)) return true;
    }
    return false;
}

void CheckersPosition::ExtendChain(Turn& turn, int square, std::int8_t piece, std::vector<Turn>& out) {
    const int column = square % _size, row = square / _size;
    bool extended = false;
    for (const auto& d : kDirections) {
        int c = column + d[0], r = row + d[1];
        if (IsKingCode(piece))
            while (Inside(c, r) && At(c, r) == kEmpty) c += d[0], r += d[1];
        if (!Inside(c, r) || !Opposes(piece, At(c, r))) continue;
        const int landC = c + d[0], landR = r + d[1];
        if (!Inside(landC, landR) || At(landC, landR) != kEmpty) continue;
        if (turn.captures >= Turn::kMaxJumps) break;
        extended = true;
        const int victim = Square(c, r), land = Square(landC, landR);
        const std::int8_t victimPiece = At(victim);
        const bool crowned = !IsKingCode(piece) && landR == (piece > 0 ? _size - 1 : 0);
        const std::int8_t landed = crowned ? static_cast<std::int8_t>(piece * 2) : piece;
        // Taken at once, as the board removes it when the jump lands.
        _squares[static_cast<std::size_t>(victim)] = kEmpty;
        _squares[static_cast<std::size_t>(square)] = kEmpty;
        _squares[static_cast<std::size_t>(land)] = landed;
        turn.taken[turn.captures] = static_cast<std::uint8_t>(victim);
        turn.takenPiece[turn.captures] = victimPiece;
        ++turn.captures;
        turn.path[++turn.landings] = static_cast<std::uint8_t>(land);
        const bool promotedBefore = turn.promotes;
        turn.promotes = turn.promotes || crowned;
        ExtendChain(turn, land, landed, out);
        turn.promotes = promotedBefore;
        --turn.landings;
        --turn.captures;
        _squares[static_cast<std::size_t>(land)] = kEmpty;
        _squares[static_cast<std::size_t>(square)] = piece;
        _squares[static_cast<std::size_t>(victim)] = victimPiece;
    }
    if (!extended && turn.captures > 0) out.push_back(turn);
}

void CheckersPosition::AddSteps(int square, std::int8_t piece, std::vector<Turn>& out) const {
    const int column = square % _size, row = square / _size;
    for (const auto& d : kDirections) {
        const bool king = IsKingCode(piece);
        if (!king && d[1] != _side) continue;
        for (int c = column + d[0], r = row + d[1]; Inside(c, r) && At(c, r) == kEmpty;
             c += d[0], r += d[1]) {
            Turn& turn = out.emplace_back();
            turn.piece = piece;
            turn.path[0] = static_cast<std::uint8_t>(square);
            turn.path[1] = static_cast<std::uint8_t>(Square(c, r));
            turn.landings = 1;
            turn.promotes = !king && r == (piece > 0 ? _size - 1 : 0);
            if (!king) break;
        }
    }
}

void CheckersPosition::Turns(std::vector<Turn>& out) const {
    out.clear();
    if (HasCapture()) {
        CheckersPosition work = *this;
        for (int square = 0; square < _size * _size; ++square) {
            const std::int8_t piece = At(square);
            if (piece * _side <= 0) continue;
            Turn turn;
            turn.piece = piece;
            turn.path[0] = static_cast<std::uint8_t>(square);
            work.ExtendChain(turn, square, piece, out);
        }
        return;
    }
    for (int square = 0; square < _size * _size; ++square) {
        const std::int8_t piece = At(square);
        if (piece * _side > 0) AddSteps(square, piece, out);
    }
}

void CheckersPosition::Play(const Turn& turn) {
    Put(turn.From(), kEmpty);
    for (int i = 0; i < turn.captures; ++i) Put(turn.taken[static_cast<std::size_t>(i)], kEmpty);
    Put(turn.To(), turn.promotes ? static_cast<std::int8_t>(turn.piece * 2) : turn.piece);
    _side = -_side;
    _key ^= kZobrist.blackToMove;
}

void CheckersPosition::Undo(const Turn& turn) {
    _side = -_side;
    _key ^= kZobrist.blackToMove;
    Put(turn.To(), kEmpty);
    for (int i = 0; i < turn.captures; ++i)
        Put(turn.taken[static_cast<std::size_t>(i)], turn.takenPiece[static_cast<std::size_t>(i)]);
    Put(turn.From(), turn.piece);
}

CheckersPosition CheckersPosition::Rotated() const {
    CheckersPosition rotated(_size);
    const int last = _size * _size - 1;
    for (int square = 0; square <= last; ++square)
        if (const std::int8_t piece = At(square); piece != kEmpty)
            rotated.Put(last - square, static_cast<std::int8_t>(-piece));
    rotated.SetToMove(OppositeColor(ToMove()));
    return rotated;
}

Turn CheckersPosition::Rotate(const Turn& turn) const {
    const int last = _size * _size - 1;
    Turn rotated = turn;
    rotated.piece = static_cast<std::int8_t>(-turn.piece);
    for (int i = 0; i <= turn.landings; ++i)
        rotated.path[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(last - turn.path[static_cast<std::size_t>(i)]);
    for (int i = 0; i < turn.captures; ++i) {
        rotated.taken[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(last - turn.taken[static_cast<std::size_t>(i)]);
        rotated.takenPiece[static_cast<std::size_t>(i)] =
            static_cast<std::int8_t>(-turn.takenPiece[static_cast<std::size_t>(i)]);
    }
    return rotated;
}

std::string CheckersPosition::SquareName(int square) const {
    const TileIndex at = IndexOf(square);
    return std::string(1, static_cast<char>('a' + at.Column)) + std::to_string(at.Row + 1);
}

std::string CheckersPosition::TurnName(const Turn& turn) const {
    std::string name = SquareName(turn.From());
    for (int i = 1; i <= turn.landings; ++i)
        name += (turn.captures > 0 ? "x" : "-") + SquareName(turn.path[static_cast<std::size_t>(i)]);
    return name;
}

}  // namespace qb::checkers
