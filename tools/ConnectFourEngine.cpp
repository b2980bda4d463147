#include "tools/ConnectFourEngine.h"

#include <chrono>
#include <cstdlib>

#include "games/connect_four/ComputerPlayer.h"
#include "games/connect_four/ExpertPlayer.h"

namespace qb {
namespace {

using namespace connect_four;

class ConnectFourEngine : public TurnEngine {
  public:
    std::vector<std::string> Levels() const override { return {"easy", "medium", "hard", "expert"}; }

    bool KnowsLevel(const std::string& level) const override {
        return TurnEngine::KnowsLevel(level) || ReferenceDepth(level) > 0;
    }

    std::string New(const Options& options) override {
        std::chrono::milliseconds budget = ExpertPlayer::kDefaultBudget;
        for (const auto& [key, value] : options) {
            if (key != "movetime") return "connectfour takes no options but movetime=MS, not '" + key + "'";
            const int ms = std::atoi(value.c_str());
            if (ms < 1 || ms > 600000 || std::to_string(ms) != value) return "movetime wants 1..600000 ms";
            budget = std::chrono::milliseconds(ms);
        }
        _budget = budget;
        _position = BitPosition();
        _moves.clear();
        _won = false;
        return {};
    }

    std::string Play(const std::string& move) override {
        if (Result() != Outcome::Ongoing) return "the game is over";
        if (move.size() != 1 || move[0] < '0' || move[0] > '6') return "a move is a column 0..6";
        const int column = move[0] - '0';
        if (!_position.CanPlay(column)) return "column " + move + " is full";
        _won = _position.IsWinningMove(column);
        _position.Play(column);
        _moves.push_back(column);
        return {};
    }

    std::vector<std::string> LegalMoves() const override {
        std::vector<std::string> moves;
        if (Result() != Outcome::Ongoing) return moves;
        for (int c = 0; c < BitPosition::kWidth; ++c)
            if (_position.CanPlay(c)) moves.push_back(std::to_string(c));
        return moves;
    }

    Outcome Result() const override {
        if (_won) return _moves.size() % 2 == 1 ? Outcome::FirstWins : Outcome::SecondWins;
        if (_position.MovesPlayed() == BitPosition::kCells) return Outcome::Draw;
        return Outcome::Ongoing;
    }

    std::string BestMove(const std::string& level) override {
        if (Result() != Outcome::Ongoing) return {};
        int column = -1;
        if (level == "expert") {
            column = _expert.Choose(_position, _budget).column;
        } else if (const int depth = ReferenceDepth(level); depth > 0) {
            column = _expert.DepthLimitedColumn(_position, depth);
        } else {
            const AIType type = level == "easy"     ? AIType::easy
                                : level == "medium" ? AIType::medium
                                                    : AIType::hard;
            column = ComputerPlayer::ChooseColumn(FieldForMover(), type, Piece::Red);
        }
        return std::to_string(column);
    }

  private:
    // The game's levels play Red against Blue: the side to move is drawn as Red whichever side it is.
    Field FieldForMover() const {
        Field field(BitPosition::kWidth, BitPosition::kHeight);
        std::vector<int> heights(BitPosition::kWidth, 0);
        const bool firstToMove = _moves.size() % 2 == 0;
        for (std::size_t i = 0; i < _moves.size(); ++i) {
            const int c = _moves[i];
            const bool byFirst = i % 2 == 0;
            field.Set(c, BitPosition::kHeight - 1 - heights[c]++,
                      byFirst == firstToMove ? Piece::Red : Piece::Blue);
        }
        return field;
    }

    BitPosition _position;
    std::vector<int> _moves;
    bool _won = false;
    std::chrono::milliseconds _budget = ExpertPlayer::kDefaultBudget;
    ExpertPlayer _expert;
};

}  // namespace

std::unique_ptr<TurnEngine> MakeConnectFourEngine() {
    return std::make_unique<ConnectFourEngine>();
}

}  // namespace qb
