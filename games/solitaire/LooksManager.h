#pragma once
// The player's three looks for the tables: background, card back and card front set, each chosen from a
// list of known names and stored under its own key. A stored name that is not on the list falls back to
// the default, which is stored again. The win window's congratulation line is picked here too.
#include <string>
#include <vector>

#include "games/solitaire/CardLogic.h"

namespace qb::solitaire {

struct GameVisual {
    std::vector<std::string> Elements;  // the theme names on offer
    std::string VisualName;             // the one chosen
    std::string DefaultName;
    std::string SaveName;  // its key
};

class LooksManager {
  public:
    static constexpr const char* kBackgroundKey = "SolitaireBackground";
    static constexpr const char* kCardBackKey = "SolitaireCardBack";
    static constexpr const char* kCardFrontKey = "SolitaireCardFront";

    LooksManager(std::vector<std::string> backgrounds, std::vector<std::string> backs,
                 std::vector<std::string> fronts);

    GameVisual BackgroundVisual, CardBackVisual, CardFrontVisual;

    // Reads the three choices, fixing unknown ones.
    void Load();
    void SetBackground(const std::string& name);
    void SetCardBack(const std::string& name, CardLogic& table);
    void SetFront(const std::string& name, CardLogic& table);
    CardVisualData VisualData() const { return {CardBackVisual.VisualName, CardFrontVisual.VisualName}; }
    // The back and front Load would choose, read without fixing or storing anything.
    CardVisualData StoredVisualData() const;
    // Every card shows its picture for the current back and front at once.
    void Apply(CardLogic& table) const;

  private:
    static bool Select(GameVisual& visual, const std::string& name);
    static void Read(GameVisual& visual);
};

class CongratulationManager {
  public:
    std::vector<std::string> CongratsArray;
    // One entry at random; an empty list gives no text.
    std::string CongratulationTextFill() const;
    static std::vector<std::string> DefaultTexts();
};

}  // namespace qb::solitaire
