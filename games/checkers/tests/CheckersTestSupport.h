#pragma once
// Small positions for the checkers tests.
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "games/checkers/AIPawnProperties.h"
#include "games/checkers/Board.h"
#include "games/checkers/CheckersGame.h"
#include "games/checkers/PawnsGenerator.h"

namespace qb::checkers::test {

inline PawnPlacement W(int c, int r) {
    return {PawnColor::White, {c, r}, false};
}
inline PawnPlacement B(int c, int r) {
    return {PawnColor::Black, {c, r}, false};
}
inline PawnPlacement WK(int c, int r) {
    return {PawnColor::White, {c, r}, true};
}
inline PawnPlacement BK(int c, int r) {
    return {PawnColor::Black, {c, r}, true};
}

inline std::unique_ptr<Board> MakeBoard(int size, const std::vector<PawnPlacement>& pawns) {
    auto board = std::make_unique<Board>(size);
    PawnsGenerator::Generate(board->Tiles(), pawns,
                             [](PawnColor c) { return std::make_unique<AIPawnProperties>(c); });
    return board;
}

// Every live piece as (colour, square, king), sorted: two boards hold the same position when equal.
using PawnState = std::tuple<int, int, int, bool>;
inline std::vector<PawnState> Position(const Board& board) {
    std::vector<PawnState> state;
    for (PawnColor color : {PawnColor::White, PawnColor::Black})
        for (const IPawnProperties* pawn : board.Tiles().Pawns(color))
            if (pawn->IsLive())
                state.emplace_back(static_cast<int>(color), pawn->GetTileIndex().Column,
                                   pawn->GetTileIndex().Row, pawn->IsKing());
    std::sort(state.begin(), state.end());
    return state;
}

inline GameSetup Custom(int size, std::vector<PawnPlacement> pawns, bool vsCpu = false, int difficulty = 3) {
    GameSetup setup;
    setup.boardSize = size;
    setup.pawns = std::move(pawns);
    setup.vsCpu = vsCpu;
    setup.difficulty = difficulty;
    return setup;
}

// Runs frames until the running step and everything it set off has settled.
inline void Settle(CheckersGame& game, int maxFrames = 100000) {
    for (int frame = 0; frame < maxFrames && game.Mover().IsPawnMoving(); ++frame) game.Update(1.0f / 60.0f);
}

inline void Play(CheckersGame& game, TileIndex from, TileIndex to) {
    game.TapTile(from);
    game.TapTile(to);
    Settle(game);
}

}  // namespace qb::checkers::test
