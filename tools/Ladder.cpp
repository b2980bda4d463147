#include "tools/Ladder.h"

#include <charconv>
#include <cstdio>
#include <iomanip>
#include <iostream>

namespace qb {
namespace {

constexpr int kMoveCap = 2000;  // a game longer than this counts as a draw

std::string RowsFirstShare(const LadderCell& c) {
    return std::to_string(c.wins) + "-" + std::to_string(c.draws) + "-" + std::to_string(c.losses);
}

// One game; returns +1 when `first` wins, -1 when `second` does, 0 for a draw.
int PlayGame(TurnEngine& engine, const TurnEngine::Options& options, const std::string& first,
             const std::string& second, Rng& rng) {
    engine.New(options);
    for (int ply = 0; ply < kMoveCap; ++ply) {
        switch (engine.Result()) {
            case TurnEngine::Outcome::FirstWins:
                return 1;
            case TurnEngine::Outcome::SecondWins:
                return -1;
            case TurnEngine::Outcome::Draw:
                return 0;
            case TurnEngine::Outcome::Ongoing:
                break;
        }
        const std::string& player = ply % 2 == 0 ? first : second;
        std::string move;
        if (player == "random") {
            const std::vector<std::string> moves = engine.LegalMoves();
            if (moves.empty()) return 0;
            move = moves[static_cast<std::size_t>(rng.Next(static_cast<int>(moves.size())))];
        } else {
            move = engine.BestMove(player);
        }
        if (!engine.Play(move).empty()) {
            std::fprintf(stderr, "ladder: %s played an illegal move '%s'\n", player.c_str(), move.c_str());
            return ply % 2 == 0 ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace

LadderTable PlayLadder(const std::string& game, const TurnEngine::Options& options, int games,
                       std::uint64_t seed, const std::vector<std::string>& against, bool rowAlwaysFirst,
                       const std::vector<std::string>& rows) {
    LadderTable table;
    std::unique_ptr<TurnEngine> probe = MakeTurnEngine(game);
    if (!probe) return table;
    table.columns.push_back("random");
    for (const std::string& l : probe->Levels()) table.columns.push_back(l);
    table.rows = rows.empty() ? probe->Levels() : rows;
    for (const std::string& a : against) table.columns.push_back(a);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        table.cells.emplace_back();
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            std::unique_ptr<TurnEngine> engine = MakeTurnEngine(game);
            LadderCell cell;
            for (int g = 0; g < games; ++g) {
                const std::uint64_t gameSeed =
                    seed * 1000003 + r * 7919 + c * 104729 + static_cast<std::uint64_t>(g);
                Random::Seed(gameSeed);
                Rng rng(gameSeed ^ 0x9E3779B97F4A7C15ull);
                const bool rowFirst = rowAlwaysFirst || g % 2 == 0;
                const std::string& row = table.rows[r];
                const std::string& column = table.columns[c];
                const int result = rowFirst ? PlayGame(*engine, options, row, column, rng)
                                            : -PlayGame(*engine, options, column, row, rng);
                if (result > 0) ++cell.wins;
                if (result == 0) ++cell.draws;
                if (result < 0) ++cell.losses;
            }
            table.cells.back().push_back(cell);
        }
    }
    return table;
}

void PrintLadder(const LadderTable& table, std::ostream& out) {
    const int width = 12;
    out << std::left << std::setw(width) << "level";
    for (const std::string& c : table.columns) out << std::setw(width) << ("vs " + c);
    out << "\n";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        out << std::setw(width) << table.rows[r];
        for (const LadderCell& cell : table.cells[r]) out << std::setw(width) << RowsFirstShare(cell);
        out << "\n";
    }
}

int RunLadderTool(const std::string& game, const std::vector<std::string>& args) {
    int games = 20;
    std::uint64_t seed = 1;
    TurnEngine::Options options;
    std::vector<std::string> against, rows;
    bool rowFirst = false;
    // args[0] is "ladder".
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0 || a.size() < 3 || i + 1 >= args.size()) {
            std::fprintf(
                stderr,
                "usage: quirkbox-tool %s ladder [--games N] [--seed S] [--rows L,L] [--against P,P]\n"
                "       [--first row|both] [--OPTION VALUE ...]\n"
                "  options are the engine's: --size N --win N --movetime MS (tictactoe), --movetime MS "
                "(connectfour),\n  --size N --pawnrows R --movetime MS (checkers)\n",
                game.c_str());
            return 2;
        }
        const std::string& value = args[++i];
        if (a == "--games" || a == "--seed") {
            std::uint64_t n = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || end != value.data() + value.size() ||
                (a == "--games" && (n < 1 || n > 100000))) {
                std::fprintf(stderr, "%s wants a whole number%s\n", a.c_str(),
                             a == "--games" ? " 1..100000" : "");
                return 2;
            }
            if (a == "--games")
                games = static_cast<int>(n);
            else
                seed = n;
        } else if (a == "--first") {
            if (value != "row" && value != "both") {
                std::fprintf(stderr, "--first wants row or both\n");
                return 2;
            }
            rowFirst = value == "row";
        } else if (a == "--against" || a == "--rows") {
            std::string name;
            for (char ch : value + ",") {
                if (ch != ',') {
                    name += ch;
                } else if (!name.empty()) {
                    (a == "--rows" ? rows : against).push_back(name);
                    name.clear();
                }
            }
        } else {
            options[a.substr(2)] = value;
        }
    }
    std::unique_ptr<TurnEngine> engine = MakeTurnEngine(game);
    if (const std::string error = engine ? engine->New(options) : "no engine"; !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    for (const std::string& a : against) {
        if (a != "random" && !engine->KnowsLevel(a)) {
            std::fprintf(stderr, "unknown player %s\n", a.c_str());
            return 2;
        }
    }
    for (const std::string& a : rows) {
        if (!engine->KnowsLevel(a)) {
            std::fprintf(stderr, "unknown player %s\n", a.c_str());
            return 2;
        }
    }
    std::cout << game << " ladder: " << games << " games per pair, seed " << seed;
    for (const auto& [k, v] : options) std::cout << ", " << k << "=" << v;
    std::cout << "\nwins-draws-losses of the row's level, moving first in "
              << (rowFirst ? "every game" : "half of the games") << "\n";
    PrintLadder(PlayLadder(game, options, games, seed, against, rowFirst, rows), std::cout);
    return 0;
}

}  // namespace qb
