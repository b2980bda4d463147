#include "games/tictactoe/CampaignCatalogue.h"

#include "games/tictactoe/TicTacToeLevelFile.h"
#include "platform/storage/Content.h"

namespace qb::tictactoe {

CampaignCatalogue CampaignCatalogue::LoadFromContent() {
    std::map<int, std::optional<ConfigTicTacToeCampaign>> levels;
    for (int level = 1; level <= kLevelCount; ++level) levels[level];
    for (const std::string& name : Content::List(TicTacToeLevelFile::kFolder))
        if (auto level = TicTacToeLevelFile::LevelOfFileName(name)) levels[*level];
    for (auto& [level, config] : levels) config = TicTacToeLevelFile::Load(level);
    return FromLevels(std::move(levels));
}

CampaignCatalogue CampaignCatalogue::FromLevels(
    std::map<int, std::optional<ConfigTicTacToeCampaign>> levels) {
    CampaignCatalogue out;
    out._levels = std::move(levels);
    return out;
}

std::vector<int> CampaignCatalogue::Numbers() const {
    std::vector<int> out;
    for (const auto& [level, config] : _levels) out.push_back(level);
    return out;
}

bool CampaignCatalogue::IsAvailable(int level) const {
    return Level(level) != nullptr;
}

const ConfigTicTacToeCampaign* CampaignCatalogue::Level(int level) const {
    auto it = _levels.find(level);
    return it != _levels.end() && it->second ? &*it->second : nullptr;
}

std::optional<int> CampaignCatalogue::ResolvePlayable(int level) const {
    for (auto it = _levels.lower_bound(level); it != _levels.end(); ++it)
        if (it->second) return it->first;
    for (auto it = std::make_reverse_iterator(_levels.lower_bound(level)); it != _levels.rend(); ++it)
        if (it->second) return it->first;
    return std::nullopt;
}

}  // namespace qb::tictactoe
