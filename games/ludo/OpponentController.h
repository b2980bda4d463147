#pragma once
// The computer's seat: a few fixed preferences (bring a token out on a six, move a lone token), otherwise a
// weighted score per movable token that rewards finishing, safety, a clear square behind and a capture, minus
// the risk left to the colour's other movable tokens; ties go to the earlier token.
#include <array>
#include <string>
#include <vector>

#include "games/ludo/TokenManager.h"
#include "platform/core/Random.h"

namespace qb::ludo {

struct MoveScoreParameterWeights {
    int ToFinishPoint = 0;
    int ToSafeSquare = 0;
    int NoTokenBehind = 0;
    int BeatsOther = 0;
    int GetSum() const { return ToFinishPoint + ToSafeSquare + NoTokenBehind + BeatsOther; }
};

struct StayRiskScoreParameterWeights {
    int AnyTokenBehind = 0;
};

// How a choice came about, for the support tool and the tests.
struct TokenScore {
    Token* token = nullptr;
    int move = 0;
    int stayRisk = 0;  // summed over the other movable tokens
    int final = 0;
};
struct OpponentChoice {
    Token* token = nullptr;
    std::string reason;  // "only token", "unlock", "score", "none"
    std::vector<TokenScore> scores;
};

class OpponentController {
  public:
    static constexpr int BACK_RADIUS = 6;

    explicit OpponentController(TokenManager& tokens) : _tokens(tokens) {}

    // Sets the weights; until then every weight is 0.
    void Start();

    // By the colour's strength (Standard until set).
    OpponentChoice Choose(TokenType type, int dice) const;
    void SetStrength(TokenType type, SeatStrength strength) {
        _strength[static_cast<std::size_t>(Index(type))] = strength;
    }
    SeatStrength Strength(TokenType type) const { return _strength[static_cast<std::size_t>(Index(type))]; }
    void SeedRandomSeats(std::uint64_t seed) { _random = Rng(seed); }

    int IsToFinishPoint(const Token& t, int dice) const;
    int IsToSafeSquare(const Token& t, int dice) const;
    int IsNoTokenBehind(const Token& t, int dice) const;
    int IsBeatsOther(const Token& t, int dice) const;
    bool IsInSafeSquare(const Token& t) const;
    int IsInBeatRange(const Token& t) const;
    int GetMoveScore(const Token& t, int dice) const;
    int GetStayRiskScore(const Token& t) const;
    int GetFinalScore(const Token& t, const std::vector<Token*>& others, int dice) const;

  private:
    OpponentChoice ChooseStandard(TokenType type, int dice) const;
    bool OtherColourOn(const Square* square, TokenType own) const;
    bool OtherColourWithin(const Token& t, int from, TokenType own) const;  // indices from-1 .. from-6

    TokenManager& _tokens;
    MoveScoreParameterWeights _move;
    StayRiskScoreParameterWeights _risk;
    std::array<SeatStrength, kColourCount> _strength{};
    mutable Rng _random{1};
};

}  // namespace qb::ludo
