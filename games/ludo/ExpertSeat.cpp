#include "games/ludo/ExpertSeat.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "games/ludo/Dice.h"

namespace qb::ludo {
namespace {

// Where each token stands in a trial: its path index, -1 in the base.
struct Stand {
    const Token* token;
    int index;
};

// Measured with `quirkbox-tool ludo ladder` against the standard seat and random seats.
constexpr double kBaseExitCost = 15;   // a token out of the base is worth a six
constexpr double kOthersWeight = 0.6;  // the others' progress, against the seat's own
constexpr double kThreatWeight = 0.5;  // what the seat's tokens could take next round
constexpr double kFinishBonus = 12;

// The die is not fair: its bag holds six 6s, four 3s and 4s, two 1s, 2s and 5s.
double Chance(int face) {
    static const std::array<double, 7> chance = [] {
        std::array<double, 7> c{};
        for (int f : Dice::Faces()) c[static_cast<std::size_t>(f)] += 1.0 / Dice::kBagSize;
        return c;
    }();
    return face >= 1 && face <= 6 ? chance[static_cast<std::size_t>(face)] : 0;
}

// A square further on is worth more than the one before it (the square of the way along the path): pushing a
// leading token home and keeping it safe pay more than spreading the same squares over many tokens.
double Progress(const Stand& s) {
    if (s.index < 0) return 0;
    const int last = s.token->PathLength() - 1;
    const double along = static_cast<double>(s.index) / last;
    return kBaseExitCost + along * along * last + (s.index == last ? kFinishBonus : 0);
}

const Square* SquareOf(const Stand& s) {
    return s.index < 0 ? nullptr : s.token->PathSquare(s.index);
}

// The chance that some token not of `colour` lands on `square` in the next round: a roll of 1..6, or a six
// and then the rest, by the die's odds, for every distance at which a token of that colour stands.
double HitChance(const std::vector<Stand>& stands, const Square* square, TokenType colour) {
    if (!square || square->Safe) return 0;
    double miss = 1;
    for (TokenType other : kAllColours) {
        if (other == colour) continue;
        bool near[13] = {};
        bool locked = false;
        const Token* any = nullptr;
        for (const Stand& s : stands) {
            if (s.token->type() != other) continue;
            any = s.token;
            if (s.index < 0) {
                locked = true;
                continue;
            }
            for (int d = 1; d <= 12; ++d)
                if (s.token->PathSquare(s.index + d) == square) near[d] = true;
        }
        double p = 0;
        for (int d = 1; d <= 12; ++d)
            if (near[d]) p += d <= 6 ? Chance(d) : Chance(6) * Chance(d - 6);
        // A token still in the base comes out on a six and may go on with the next roll.
        if (locked && any)
            for (int d = 1; d <= 6; ++d)
                if (any->PathSquare(d) == square) p += Chance(6) * Chance(d);
        miss *= 1 - std::min(p, 1.0);
    }
    return 1 - miss;
}

double Value(const std::vector<Stand>& stands, TokenType colour) {
    double own = 0, others = 0, danger = 0, threat = 0;
    for (const Stand& s : stands) {
        const double progress = Progress(s);
        const Square* square = SquareOf(s);
        if (s.token->type() == colour) {
            own += progress;
            if (square && !square->finishPoint) danger += HitChance(stands, square, colour) * progress;
        } else {
            others += progress;
            // Only this seat's tokens count as the threat: the chance that one of them takes this token.
            if (!square || square->Safe || square->finishPoint) continue;
            bool near[13] = {};
            for (const Stand& mine : stands) {
                if (mine.token->type() != colour || mine.index < 0) continue;
                for (int d = 1; d <= 6; ++d)
                    if (mine.token->PathSquare(mine.index + d) == square) near[d] = true;
            }
            double p = 0;
            for (int d = 1; d <= 6; ++d)
                if (near[d]) p += Chance(d);
            threat += p * progress;
        }
    }
    return own - danger - kOthersWeight * others + kThreatWeight * threat;
}

}  // namespace

OpponentChoice ChooseExpert(const TokenManager& tokens, TokenType type, int dice) {
    OpponentChoice choice;
    std::vector<Stand> stands;
    for (const auto& t : tokens.all()) {
        const bool away = t->state() == TokenState::Locked || t->state() == TokenState::ReturningHome;
        stands.push_back({t.get(), away ? -1 : t->Destination()});
    }
    double best = 0;
    for (Token* t : tokens.GetMovableTokens(type, dice)) {
        std::vector<Stand> trial = stands;
        auto self = std::find_if(trial.begin(), trial.end(), [t](const Stand& s) { return s.token == t; });
        if (self == trial.end()) continue;
        self->index = self->index < 0 ? 0 : self->index + dice;
        // Landing on an open square sends every token of another colour there home.
        if (const Square* landing = SquareOf(*self); landing && !landing->Safe)
            for (Stand& s : trial)
                if (s.token->type() != type && SquareOf(s) == landing) s.index = -1;
        const double value = Value(trial, type);
        choice.scores.push_back(
            {t, static_cast<int>(std::lround(value)), 0, static_cast<int>(std::lround(value))});
        if (!choice.token || value > best + 1e-9) {
            choice.token = t;
            best = value;
        }
    }
    choice.reason = choice.token ? "expert" : "none";
    return choice;
}

}  // namespace qb::ludo
