// Built only with the Checkers library.
#ifdef HAVE_QB_CHECKERS
#include "tools/CheckersEngine.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "games/checkers/CheckersPosition.h"
#include "games/checkers/CheckersPrefs.h"
#include "games/checkers/ExpertPlayer.h"
#include "games/checkers/FixedDepthPlayer.h"
#include "tools/Ladder.h"

namespace qb {
namespace {

using namespace checkers;

// With no capture and no man moved for this many turns in a row only kings shuffle: the game is drawn.
constexpr int kQuietTurnsForDraw = 100;

class CheckersEngine : public TurnEngine {
  public:
    std::vector<std::string> Levels() const override {
        return {"beginner", "easy", "medium", "hard", "veryhard", "expert"};
    }

    bool KnowsLevel(const std::string& level) const override {
        return TurnEngine::KnowsLevel(level) || ReferenceDepth(level) > 0;
    }

    std::string New(const Options& options) override {
        int size = CheckersPrefs::kDefaultBoardSize;
        std::optional<int> rows;
        std::chrono::milliseconds budget = ExpertPlayer::kDefaultBudget;
        for (const auto& [key, value] : options) {
            const int number = std::atoi(value.c_str());
            if (std::to_string(number) != value) return key + " wants a whole number, not '" + value + "'";
            if (key == "size") {
                if (number < CheckersPrefs::kBoardSizeRange.min ||
                    number > CheckersPrefs::kBoardSizeRange.max)
                    return "size wants 6..12";
                size = number;
            } else if (key == "pawnrows") {
                rows = number;
            } else if (key == "movetime") {
                if (number < 1 || number > 600000) return "movetime wants 1..600000 ms";
                budget = std::chrono::milliseconds(number);
            } else {
                return "checkers takes size=N, pawnrows=R and movetime=MS, not '" + key + "'";
            }
        }
        const int maxRows = CheckersPrefs::MaxPawnRows(size);
        const int pawnRows = rows.value_or(std::min(CheckersPrefs::kDefaultPawnRows, maxRows));
        if (pawnRows < CheckersPrefs::kMinPawnRows || pawnRows > maxRows)
            return "pawnrows wants 1.." + std::to_string(maxRows) + " on " + std::to_string(size) + " x " +
                   std::to_string(size);
        _budget = budget;
        _position = CheckersPosition::Standard(size, pawnRows);
        _quietTurns = 0;
        return {};
    }

    std::string Play(const std::string& move) override {
        if (Result() != Outcome::Ongoing) return "the game is over";
        std::vector<Turn> turns;
        _position.Turns(turns);
        for (const Turn& turn : turns) {
            if (_position.TurnName(turn) != move) continue;
            const bool quiet = turn.captures == 0 && (turn.piece == kWhiteKing || turn.piece == kBlackKing);
            _quietTurns = quiet ? _quietTurns + 1 : 0;
            _position.Play(turn);
            return {};
        }
        return "'" + move +
               "' is not a legal turn here (a step 'c3-d4', a capture 'e3xc5', a chain 'e3xc5xe7')";
    }

    std::vector<std::string> LegalMoves() const override {
        std::vector<std::string> names;
        if (Result() != Outcome::Ongoing) return names;
        std::vector<Turn> turns;
        _position.Turns(turns);
        for (const Turn& turn : turns) names.push_back(_position.TurnName(turn));
        return names;
    }

    Outcome Result() const override {
        if (!_position.HasAnyTurn())
            return _position.ToMove() == PawnColor::White ? Outcome::SecondWins : Outcome::FirstWins;
        if (_quietTurns >= kQuietTurnsForDraw) return Outcome::Draw;
        return Outcome::Ongoing;
    }

    std::string BestMove(const std::string& level) override {
        if (Result() != Outcome::Ongoing) return {};
        std::optional<Turn> turn;
        if (level == "expert") {
            const ExpertChoice choice = _expert.Choose(_position, ExpertLimits{.budget = _budget});
            if (choice.found) turn = choice.turn;
        } else {
            turn = FixedDepthTurn(_position, LevelDepth(level));
        }
        return turn ? _position.TurnName(*turn) : std::string();
    }

  private:
    static int LevelDepth(const std::string& level) {
        const std::vector<std::string> names = {"beginner", "easy", "medium", "hard", "veryhard"};
        for (std::size_t i = 0; i < names.size(); ++i)
            if (level == names[i]) return static_cast<int>(i) + 1;
        return ReferenceDepth(level);
    }

    CheckersPosition _position = CheckersPosition::Standard(8, 3);
    int _quietTurns = 0;
    std::chrono::milliseconds _budget = ExpertPlayer::kDefaultBudget;
    ExpertPlayer _expert;
};

}  // namespace

std::unique_ptr<TurnEngine> MakeCheckersEngine() {
    return std::make_unique<CheckersEngine>();
}

int RunCheckersTool(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "ladder") return RunLadderTool("checkers", args);
    std::fprintf(stderr,
                 "usage: quirkbox-tool checkers ladder [--games N] [--seed S] [--size N] [--pawnrows R]\n"
                 "       [--movetime MS] [--rows L,L] [--against depth7] [--first row|both]\n"
                 "  every level against every level and a random player (and reference players)\n");
    return 2;
}

}  // namespace qb

#endif  // HAVE_QB_CHECKERS
