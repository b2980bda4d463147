#pragma once
// A board of squares and the pieces on it. It owns the pieces and keeps one list per colour in the order the
// pieces were created, so the colour lists exist as soon as the pieces do.
#include <memory>
#include <vector>

#include "games/checkers/IPawnProperties.h"
#include "games/checkers/TileProperties.h"

namespace qb::checkers {

class TileGetter {
  public:
    explicit TileGetter(int boardSize);
    TileGetter(const TileGetter&) = delete;
    TileGetter& operator=(const TileGetter&) = delete;

    int BoardSize() const { return _boardSize; }
    bool IsIndexValid(TileIndex index) const {
        return index.Column >= 0 && index.Column < _boardSize && index.Row >= 0 && index.Row < _boardSize;
    }
    // Null off the board.
    TileProperties* GetTile(TileIndex index) {
        return IsIndexValid(index) ? &_tiles[Offset(index)] : nullptr;
    }
    const TileProperties* GetTile(TileIndex index) const {
        return IsIndexValid(index) ? &_tiles[Offset(index)] : nullptr;
    }
    TileProperties* GetTile(int columnIndex, int rowIndex) {
        return GetTile(TileIndex{columnIndex, rowIndex});
    }
    bool IsOccupied(TileIndex index) const {
        const TileProperties* tile = GetTile(index);
        return tile && tile->IsOccupied();
    }
    IPawnProperties* GetPawn(TileIndex index) const {
        const TileProperties* tile = GetTile(index);
        return tile ? tile->GetPawn() : nullptr;
    }

    // Puts a new piece on a free square; refuses (warning, null) an occupied or off-board square.
    IPawnProperties* AddPawn(std::unique_ptr<IPawnProperties> pawn, TileIndex index);
    // Moves the piece onto the square; whatever else stands there stays attached.
    void AttachPawn(IPawnProperties& pawn, TileIndex index);
    // Takes the piece off the board for good; it stays allocated so outstanding references remain valid.
    void DestroyPawn(IPawnProperties& pawn);

    // The pieces of one colour in creation order, destroyed ones left out; inactive ones are still listed.
    const std::vector<IPawnProperties*>& Pawns(PawnColor color) const {
        return color == PawnColor::White ? _white : _black;
    }
    IPawnProperties* FindPawn(int id) const;

  private:
    std::size_t Offset(TileIndex index) const {
        return static_cast<std::size_t>(index.Row) * static_cast<std::size_t>(_boardSize) +
               static_cast<std::size_t>(index.Column);
    }
    static void Detach(IPawnProperties& pawn);

    int _boardSize;
    std::vector<TileProperties> _tiles;
    std::vector<std::unique_ptr<IPawnProperties>> _pawns;
    std::vector<IPawnProperties*> _white;
    std::vector<IPawnProperties*> _black;
};

}  // namespace qb::checkers
