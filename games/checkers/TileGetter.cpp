#include "games/checkers/TileGetter.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace qb::checkers {

TileGetter::TileGetter(int boardSize) : _boardSize(std::max(0, boardSize)) {
    _tiles.reserve(static_cast<std::size_t>(_boardSize) * static_cast<std::size_t>(_boardSize));
    for (int row = 0; row < _boardSize; ++row)
        for (int column = 0; column < _boardSize; ++column) _tiles.emplace_back(TileIndex{column, row});
}

IPawnProperties* TileGetter::AddPawn(std::unique_ptr<IPawnProperties> pawn, TileIndex index) {
    if (!pawn) return nullptr;
    TileProperties* tile = GetTile(index);
    if (!tile || tile->IsOccupied()) {
        Log::Warning("TileGetter", "AddPawn | square not free: " + index.ToString());
        return nullptr;
    }
    IPawnProperties* raw = pawn.get();
    raw->_id = static_cast<int>(_pawns.size());
    _pawns.push_back(std::move(pawn));
    (raw->GetPawnColor() == PawnColor::White ? _white : _black).push_back(raw);
    raw->_tile = tile;
    tile->_pawns.push_back(raw);
    return raw;
}

void TileGetter::Detach(IPawnProperties& pawn) {
    if (!pawn._tile) return;
    auto& list = pawn._tile->_pawns;
    list.erase(std::remove(list.begin(), list.end(), &pawn), list.end());
    pawn._tile = nullptr;
}

void TileGetter::AttachPawn(IPawnProperties& pawn, TileIndex index) {
    TileProperties* tile = GetTile(index);
    if (!tile || pawn._isDestroyed) return;
    Detach(pawn);
    pawn._tile = tile;
    tile->_pawns.push_back(&pawn);
}

void TileGetter::DestroyPawn(IPawnProperties& pawn) {
    if (pawn._isDestroyed) return;
    Detach(pawn);
    pawn._isDestroyed = true;
    auto& list = pawn.GetPawnColor() == PawnColor::White ? _white : _black;
    list.erase(std::remove(list.begin(), list.end(), &pawn), list.end());
}

IPawnProperties* TileGetter::FindPawn(int id) const {
    if (id < 0 || id >= static_cast<int>(_pawns.size())) return nullptr;
    return _pawns[static_cast<std::size_t>(id)].get();
}

}  // namespace qb::checkers
