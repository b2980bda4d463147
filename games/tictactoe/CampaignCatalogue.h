#pragma once
// The campaign's levels as found in the content: which numbers exist, which of them loaded, and the
// playable level to fall back on when a file is missing or broken.
#include <map>
#include <optional>
#include <vector>

#include "games/tictactoe/ConfigTicTacToeCampaign.h"

namespace qb::tictactoe {

class CampaignCatalogue {
  public:
    static constexpr int kLevelCount = 50;

    // Levels 1..50 and any other level file of the folder; unavailable ones are warned about once.
    static CampaignCatalogue LoadFromContent();
    // A level number mapped to nothing is unavailable (tests, tools).
    static CampaignCatalogue FromLevels(std::map<int, std::optional<ConfigTicTacToeCampaign>> levels);

    // Every level a button is shown for, ascending.
    std::vector<int> Numbers() const;
    bool IsAvailable(int level) const;
    // The loaded level, or null when it is unavailable.
    const ConfigTicTacToeCampaign* Level(int level) const;
    // `level` when playable, else the next playable level above it, else the last one below it.
    std::optional<int> ResolvePlayable(int level) const;

  private:
    std::map<int, std::optional<ConfigTicTacToeCampaign>> _levels;
};

}  // namespace qb::tictactoe
