#include "games/tictactoe/LevelPlayability.h"

#include <algorithm>

#include "games/tictactoe/GameAdd_ChessAI.h"
#include "games/tictactoe/GameAdd_TicTacToe.h"
#include "games/tictactoe/GameAdd_TicTacToe_Core.h"
#include "games/tictactoe/GlobalVariable.h"

namespace qb::tictactoe {
namespace {
struct Game {
    GameAdd_TicTacToe_Core core;
    GameAdd_ChessAI ai;
};

Game StartGame(const ConfigTicTacToeCampaign& level, std::uint64_t seed) {
    GameAdd_TicTacToe_Core core(level.typeBoard);
    GameAdd_ChessAI ai(core.BoardSize(), core.NumberCellComplete(), seed);
    // As the play flow does: Lock in the rules board, real marks for the search.
    for (const auto& p : level.xpoint) {
        core.OnTick(BoardCell(p.x, p.y), GridEntry::Lock);
        ai.SetMove(p.x, p.y, kCaroComputer);
    }
    for (const auto& p : level.ypoint) {
        core.OnTick(BoardCell(p.x, p.y), GridEntry::Lock);
        ai.SetMove(p.x, p.y, kCaroHuman);
    }
    return {std::move(core), std::move(ai)};
}

// 1 the human won, 0 draw, -1 lost, 2 the game goes on.
int Place(Game& game, const BoardCell& cell, TurnPlay mover) {
    game.core.OnTick(cell, static_cast<int>(mover));
    CompleteDirection result = game.core.OnCheckWhenComplete(cell);
    if (result == CompleteDirection::Draw) return 0;
    if (result != CompleteDirection::None) return mover == TurnPlay::O ? 1 : -1;
    return 2;
}

// The computer's reply; a computer without a move ends the game as a draw.
int ComputerTurn(Game& game) {
    Point move = game.ai.NextMove();
    BoardCell cell(move.X, move.Y);
    if (move.IsNone() || !game.core.IsCanTick(cell)) return 0;
    return Place(game, cell, TurnPlay::X);
}

// Best outcome the human reaches from here with the human to move, trying every cell.
int BestHumanLine(const Game& game) {
    const int n = game.core.BoardSize();
    int best = -1;
    for (int x = 0; x < n && best < 1; ++x) {
        for (int y = 0; y < n && best < 1; ++y) {
            BoardCell cell(x, y);
            if (!game.core.IsCanTick(cell)) continue;
            Game next = game;
            next.ai.OnPlayerTick({x, y});
            int outcome = Place(next, cell, TurnPlay::O);
            if (outcome == 2) outcome = ComputerTurn(next);
            if (outcome == 2) outcome = BestHumanLine(next);
            best = std::max(best, outcome);
        }
    }
    return best;
}

// One game with the hint engine playing the human.
int WitnessGame(const ConfigTicTacToeCampaign& level, std::uint64_t seed, int humanDepth, int computerDepth) {
    Game game = StartGame(level, seed);
    while (true) {
        GlobalVariable::maxDepth = humanDepth;
        Point move = game.ai.NextMovePlayer();
        BoardCell cell(move.X, move.Y);
        if (move.IsNone() || !game.core.IsCanTick(cell)) return 0;
        game.ai.OnPlayerTick(move);
        int outcome = Place(game, cell, TurnPlay::O);
        if (outcome != 2) return outcome;
        GlobalVariable::maxDepth = computerDepth;
        outcome = ComputerTurn(game);
        if (outcome != 2) return outcome;
    }
}
}  // namespace

std::string PlayabilityResult::Describe() const {
    std::string out = exhaustive ? "best human line won " : "human won ";
    out += std::to_string(won);
    out += ", held ";
    out += std::to_string(held);
    out += " of ";
    out += std::to_string(games);
    out += exhaustive ? " seeds" : " games";
    return out;
}

PlayabilityResult LevelPlayability::Check(const ConfigTicTacToeCampaign& level, int games) {
    PlayabilityResult result;
    const int savedDepth = GlobalVariable::maxDepth;
    const int computerDepth = GameAdd_TicTacToe::SearchDepthFor(level.typeAi);
    result.exhaustive = BoardSide(level.typeBoard) == 3;
    for (int i = 0; i < games; ++i) {
        const std::uint64_t seed = 1000u + static_cast<std::uint64_t>(i);
        int outcome;
        if (result.exhaustive) {
            GlobalVariable::maxDepth = computerDepth;
            outcome = BestHumanLine(StartGame(level, seed));
        } else {
            // Vary the human's depth as well as the seed so that the games differ.
            outcome = WitnessGame(level, seed, i % 2 == 0 ? 3 : 2, computerDepth);
        }
        ++result.games;
        if (outcome >= 0) ++result.held;
        if (outcome > 0) ++result.won;
    }
    result.ok = result.held > 0;
    GlobalVariable::maxDepth = savedDepth;
    return result;
}

}  // namespace qb::tictactoe
