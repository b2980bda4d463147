#pragma once
// Long-term figures per kind of table, kept in the key-value store as one string of ten numbers
// "a/b/c/d/e/f/g/h/i/j" under "STATISTICS_ONE_DECK_RULE", "STATISTICS_THREE_DECK_RULE",
// "STATISTICS_SPIDER" or "STATISTICS_FREECELL". Klondike keeps one set per draw rule; a game always counts
// under the rule it is played with.
#include <cstdint>
#include <string>

#include "games/solitaire/SolitaireTypes.h"

namespace qb::solitaire {

struct Statistics {
    std::int64_t GameTimeAmount = 0;
    std::int64_t TimeForAllPlayedGames = 0;
    std::int64_t AverageGameTime = 0;
    std::int32_t PlayedGamesAmount = 0;
    std::int32_t WonGamesAmount = 0;
    std::int64_t MovesAmount = 0;
    std::int64_t AllScoreAmount = 0;
    std::int64_t AverageScoreAmount = 0;
    std::int64_t BestGameTime = 0;
    std::int64_t BestGameMoves = 0;

    std::string Format() const;
    // False (and the zeros) unless the text holds exactly ten non-negative numbers.
    static bool Parse(const std::string& text, Statistics& out);
    bool operator==(const Statistics&) const = default;
};

class StatisticsController {
  public:
    static constexpr float _time = 1.0f;

    static const char* KeyFor(Variant variant, DeckRule rule);
    // "hh:mm:ss"
    static std::string ConvertLongToTimeFormat(std::int64_t seconds);

    // The set of the table being played; Klondike passes its draw rule.
    void Bind(Variant variant, DeckRule rule);
    Variant variant() const { return _variant; }
    DeckRule CurrentStatisticRule() const { return _rule; }
    const Statistics& values() const { return _values; }

    // Reads a set (another Klondike rule for the statistics screen, or the one in play).
    static Statistics GetByRule(const std::string& key);
    void GetStatisticFromPrefs();
    void SaveStatisticInPrefs() const;

    void IncreasePlayedGamesAmount();
    void IncreaseMovesAmount();
    void IncreaseWonGamesAmount();
    void IncreasePlayedGamesTime(std::int64_t seconds);
    void IncreaseScoreAmount(std::int64_t points);
    void GetAverageGameTime();
    void GetAverageScore();
    void SetBestWinTime(std::int64_t seconds);
    void SetBestWinMoves(std::int64_t steps);
    // A win: time, average, score, won, best time and moves, in that order.
    void OnWin(std::int64_t seconds, std::int64_t finalScore, std::int64_t steps);
    // Seconds with the table open, counted once a second of scaled time.
    void Update(float deltaTime);

  private:
    Variant _variant = Variant::Klondike;
    DeckRule _rule = DeckRule::ONE_RULE;
    Statistics _values;
    float _clock = 0;
};

}  // namespace qb::solitaire
