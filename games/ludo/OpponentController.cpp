#include "games/ludo/OpponentController.h"

#include <algorithm>

#include "games/ludo/ExpertSeat.h"

namespace qb::ludo {

void OpponentController::Start() {
    _move = {35, 25, 20, 20};
    _risk = {25};
}

bool OpponentController::OtherColourOn(const Square* square, TokenType own) const {
    if (!square) return false;
    return std::any_of(square->Tokens.begin(), square->Tokens.end(),
                       [own](Token* t) { return t->type() != own; });
}

bool OpponentController::OtherColourWithin(const Token& t, int from, TokenType own) const {
    for (int k = 1; k <= BACK_RADIUS; ++k)
        if (from - k >= 0 && OtherColourOn(t.PathSquare(from - k), own)) return true;
    return false;
}

int OpponentController::IsToFinishPoint(const Token& t, int dice) const {
    const Square* target = t.GetNextSquare(dice);
    return target && target->finishPoint ? 1 : 0;
}

int OpponentController::IsToSafeSquare(const Token& t, int dice) const {
    const Square* target = t.GetNextSquare(dice);
    return target && target->Safe ? 1 : 0;
}

int OpponentController::IsNoTokenBehind(const Token& t, int dice) const {
    return OtherColourWithin(t, t.CurrentWaypointIndex() + dice, t.type()) ? 0 : 1;
}

int OpponentController::IsBeatsOther(const Token& t, int dice) const {
    const Square* target = t.GetNextSquare(dice);
    return target && !target->Safe && OtherColourOn(target, t.type()) ? 1 : 0;
}

bool OpponentController::IsInSafeSquare(const Token& t) const {
    const Square* square = t.CurrentSquare();
    return !square || square->Safe;
}

int OpponentController::IsInBeatRange(const Token& t) const {
    if (!t.CurrentSquare()) return 0;
    return OtherColourWithin(t, t.CurrentWaypointIndex(), t.type()) ? 1 : 0;
}

int OpponentController::GetMoveScore(const Token& t, int dice) const {
    return _move.ToFinishPoint * IsToFinishPoint(t, dice) + _move.ToSafeSquare * IsToSafeSquare(t, dice) +
           _move.NoTokenBehind * IsNoTokenBehind(t, dice) + _move.BeatsOther * IsBeatsOther(t, dice);
}

int OpponentController::GetStayRiskScore(const Token& t) const {
    return IsInSafeSquare(t) ? 0 : _risk.AnyTokenBehind * IsInBeatRange(t);
}

int OpponentController::GetFinalScore(const Token& t, const std::vector<Token*>& others, int dice) const {
    int risk = 0;
    for (const Token* o : others)
        if (o != &t) risk += GetStayRiskScore(*o);
    return GetMoveScore(t, dice) - risk;
}

OpponentChoice OpponentController::Choose(TokenType type, int dice) const {
    switch (Strength(type)) {
        case SeatStrength::Expert:
            return ChooseExpert(_tokens, type, dice);
        case SeatStrength::Random: {
            OpponentChoice choice;
            const auto movable = _tokens.GetMovableTokens(type, dice);
            choice.token =
                movable.empty()
                    ? nullptr
                    : movable[static_cast<std::size_t>(_random.Next(static_cast<int>(movable.size())))];
            choice.reason = choice.token ? "random" : "none";
            return choice;
        }
        case SeatStrength::Standard:
            break;
    }
    return ChooseStandard(type, dice);
}

OpponentChoice OpponentController::ChooseStandard(TokenType type, int dice) const {
    OpponentChoice choice;
    const auto unlocked = _tokens.GetUnlockedTokens(type);
    const auto locked = _tokens.GetLockedTokens(type);
    if (dice == 6 && unlocked.empty()) {
        // With every token finished there is nothing to bring out either.
        choice.token = locked.empty() ? nullptr : locked.front();
        choice.reason = locked.empty() ? "none" : "unlock";
        return choice;
    }
    if (dice != 6 && unlocked.size() == 1) {
        choice.token = unlocked.front();
        choice.reason = "only token";
        return choice;
    }
    if (dice == 6 && !locked.empty()) {
        choice.token = locked.front();
        choice.reason = "unlock";
        return choice;
    }
    const auto movable = _tokens.GetMovableTokens(type, dice);
    int best = -_move.GetSum();
    for (Token* t : movable) {
        TokenScore score{t, GetMoveScore(*t, dice), 0, 0};
        score.final = GetFinalScore(*t, movable, dice);
        score.stayRisk = score.move - score.final;
        choice.scores.push_back(score);
        // Ties keep the earlier token: only a strictly better score replaces the choice.
        if (score.final >= best) {
            if (!choice.token || score.final > best) choice.token = t;
            best = score.final;
        }
    }
    choice.reason = choice.token ? "score" : "none";
    return choice;
}

}  // namespace qb::ludo
