#include "games/solitaire/LooksManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/KeyValueStore.h"

namespace qb::solitaire {

LooksManager::LooksManager(std::vector<std::string> backgrounds, std::vector<std::string> backs,
                           std::vector<std::string> fronts) {
    auto make = [](std::vector<std::string> names, const char* key) {
        GameVisual visual;
        visual.DefaultName = names.empty() ? std::string() : names.front();
        visual.VisualName = visual.DefaultName;
        visual.Elements = std::move(names);
        visual.SaveName = key;
        return visual;
    };
    BackgroundVisual = make(std::move(backgrounds), kBackgroundKey);
    CardBackVisual = make(std::move(backs), kCardBackKey);
    CardFrontVisual = make(std::move(fronts), kCardFrontKey);
}

void LooksManager::Read(GameVisual& visual) {
    const std::string stored = Prefs::GetString(visual.SaveName, "");
    const bool known =
        std::find(visual.Elements.begin(), visual.Elements.end(), stored) != visual.Elements.end();
    if (Prefs::HasKey(visual.SaveName) && !known)
        Log::Warning("[LooksManager] " + visual.SaveName + " names no known theme; the default is used");
    visual.VisualName = known ? stored : visual.DefaultName;
    if (!known) Prefs::SetString(visual.SaveName, visual.VisualName);
}

void LooksManager::Load() {
    Read(BackgroundVisual);
    Read(CardBackVisual);
    Read(CardFrontVisual);
}

CardVisualData LooksManager::StoredVisualData() const {
    auto stored = [](const GameVisual& visual) {
        const std::string name = Prefs::GetString(visual.SaveName, "");
        const bool known =
            std::find(visual.Elements.begin(), visual.Elements.end(), name) != visual.Elements.end();
        return known ? name : visual.DefaultName;
    };
    return {stored(CardBackVisual), stored(CardFrontVisual)};
}

bool LooksManager::Select(GameVisual& visual, const std::string& name) {
    if (std::find(visual.Elements.begin(), visual.Elements.end(), name) == visual.Elements.end())
        return false;
    visual.VisualName = name;
    Prefs::SetString(visual.SaveName, name);
    return true;
}

void LooksManager::SetBackground(const std::string& name) {
    Select(BackgroundVisual, name);
}

void LooksManager::SetCardBack(const std::string& name, CardLogic& table) {
    if (Select(CardBackVisual, name)) Apply(table);
}

void LooksManager::SetFront(const std::string& name, CardLogic& table) {
    if (Select(CardFrontVisual, name)) Apply(table);
}

void LooksManager::Apply(CardLogic& table) const {
    table.VisualData = VisualData();
    for (Card* card : table.CardsArray) card->UpdateCardImg();
}

std::string CongratulationManager::CongratulationTextFill() const {
    if (CongratsArray.empty()) return {};
    return CongratsArray[static_cast<size_t>(Random::Range(0, static_cast<int>(CongratsArray.size())))];
}

std::vector<std::string> CongratulationManager::DefaultTexts() {
    return {"Well played!", "Brilliant!",      "Every card in its place!",
            "Superb game!", "You cracked it!", "Masterful!"};
}

}  // namespace qb::solitaire
