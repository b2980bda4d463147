#include "games/block_fit/GameManager.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"

namespace qb::block_fit {

GameManager::GameManager(std::vector<BundleInfo> bundles) : _bundles(std::move(bundles)) {
    _state.numLevelsTillAd = numLevelsBetweenAds;
}

GameManager::~GameManager() {
    if (_dirty) Save();
}

std::int64_t GameManager::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Time::WallClock().time_since_epoch())
        .count();
}

const PackInfo* GameManager::FindPack(const std::string& packId) const {
    for (const BundleInfo& bundle : _bundles)
        for (const PackInfo& pack : bundle.packInfos)
            if (pack.packId == packId) return &pack;
    return nullptr;
}

void GameManager::SelectBundle(int bundleIndex) {
    if (bundleIndex < 0 || bundleIndex >= static_cast<int>(_bundles.size())) return;
    _events.Publish(EventManager::kBundleSelected);
}

void GameManager::SelectPack(const PackInfo& pack) {
    if (IsPackLocked(pack)) {
        Log::Info("[GameManager] SelectPack | pack " + pack.packId + " is locked");
        return;
    }
    _selectedPack = &pack;
    _events.Publish(EventManager::kPackSelected);
    if (hooks.showScreen) hooks.showScreen(kScreenLevels);
}

bool GameManager::StartLevel(const PackInfo& pack, int levelIndex) {
    const auto& levels = pack.levels();
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levels.size())) {
        Log::Warning("[GameManager] StartLevel | pack " + pack.packId + " has no level " +
                     std::to_string(levelIndex));
        return false;
    }
    if (IsPackLocked(pack) || IsLevelLocked(pack, levelIndex)) {
        Log::Info("[GameManager] StartLevel | " + levels[levelIndex].Id() + " is locked");
        return false;
    }
    if (_dirty) Save();

    _state.numLevelsTillAd -= 1;
    MarkDirty();
    const std::int64_t now = NowMs();
    if (_state.numLevelsTillAd <= 0 &&
        now - _state.lastAdTimestamp >= static_cast<std::int64_t>(minTimeBetweenAds * 1000)) {
        auto shown = [this] {
            _state.numLevelsTillAd = numLevelsBetweenAds;
            _state.lastAdTimestamp = NowMs();
            MarkDirty();
        };
        if (hooks.requestInterstitial)
            hooks.requestInterstitial(shown);
        else
            shown();
    }

    const LevelData& level = levels[levelIndex];
    _selectedPack = &pack;
    _activePack = &pack;
    _activeLevel = &level;
    _activeDone = false;

    const LevelSaveData* saved = nullptr;
    auto it = _state.levelSaves.find(level.Id());
    if (it != _state.levelSaves.end()) {
        if (it->second.timestamp == level.timestamp()) {
            saved = &it->second;
        } else {
            Log::Info("[GameManager] StartLevel | saved state of " + level.Id() +
                      " is for another version; dropped");
            _state.levelSaves.erase(it);
        }
    }
    const int dropped = _area.SetupLevel(level, saved);
    if (dropped > 0)
        Log::Warning("[GameManager] StartLevel | " + std::to_string(dropped) + " saved placement(s) of " +
                     level.Id() + " no longer fit; those shapes go back to the tray");
    if (saved) StoreActiveState();

    if (hooks.setBanner) hooks.setBanner(true);
    _events.Publish(EventManager::kLevelStarted);
    if (hooks.showScreen) hooks.showScreen(kScreenGame);
    // A saved board that was already full counts as done at once.
    CheckActiveLevelCompleted();
    return true;
}

void GameManager::NextLevel() {
    const PackInfo* pack = _activePack ? _activePack : _selectedPack;
    const int next = _activeLevel ? _activeLevel->LevelIndex() + 1 : 0;
    if (pack && next < static_cast<int>(pack->levels().size()) && StartLevel(*pack, next)) return;
    // Past the pack's last level: back to the list of packs.
    LeaveLevel();
    if (hooks.showScreen) hooks.showScreen(kScreenBundles);
}

void GameManager::OnCompletionPopupClosed(const std::string& action) {
    if (action == "next_level") {
        NextLevel();
    } else if (action == "replay") {
        if (_activePack && _activeLevel) StartLevel(*_activePack, _activeLevel->LevelIndex());
    } else if (action == "back_to_bundle_list") {
        LeaveLevel();
        if (hooks.showScreen) hooks.showScreen(kScreenBundles);
    } else {
        LeaveLevel();
        if (hooks.showScreen) hooks.showScreen(kScreenLevels);
    }
}

void GameManager::LeaveLevel() {
    if (_activeLevel && !_activeDone) StoreActiveState();
    _activeLevel = nullptr;
    _activePack = nullptr;
    _activeDone = false;
    _area.Clear();
    if (_dirty) Save();
}

bool GameManager::SetShapePlaced(int shapeIndex, std::optional<CellPos> cell) {
    if (!_activeLevel) {
        Log::Error("[GameManager] SetShapePlaced | Level data is null");
        return false;
    }
    if (_activeDone) return false;
    if (cell) {
        if (!_area.PlaceShape(shapeIndex, *cell)) return false;
    } else {
        _area.RemoveShape(shapeIndex);
    }
    StoreActiveState();
    CheckActiveLevelCompleted();
    return true;
}

bool GameManager::HasHintCandidate() const {
    if (!_activeLevel || _activeDone) return false;
    const auto& shapes = _activeLevel->shapes();
    const auto& hinted = _area.hintShapes();
    for (const Shape& shape : shapes) {
        if (std::find(hinted.begin(), hinted.end(), shape.index) != hinted.end()) continue;
        if (_area.PlacedCell(shape.index) != std::optional<CellPos>(shape.Anchor())) return true;
    }
    return false;
}

bool GameManager::TryUseHint(int& shapeIndex) {
    if (!_activeLevel) {
        Log::Error("[GameManager] TryUseHint | Level data is null");
        return false;
    }
    std::vector<int> candidates;
    const auto& hinted = _area.hintShapes();
    for (const Shape& shape : _activeLevel->shapes()) {
        if (std::find(hinted.begin(), hinted.end(), shape.index) != hinted.end()) continue;
        if (_area.PlacedCell(shape.index) != std::optional<CellPos>(shape.Anchor()))
            candidates.push_back(shape.index);
    }
    if (candidates.empty() || _activeDone) return false;
    shapeIndex = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    _area.DisplayHint(shapeIndex);
    StoreActiveState();
    return true;
}

void GameManager::ResetActiveLevel() {
    if (!_activeLevel) {
        Log::Error("[GameManager] ResetActiveLevel | Level data is null");
        return;
    }
    if (_activeDone) {
        StartLevel(*_activePack, _activeLevel->LevelIndex());
        return;
    }
    // The hints were paid for; they stay.
    _area.ClearPlacements();
    StoreActiveState();
}

void GameManager::StoreActiveState() {
    if (!_activeLevel) return;
    LevelSaveData data;
    data.timestamp = _activeLevel->timestamp();
    data.placedCellPositions = _area.placedCellPositions();
    data.hintsPlaced = _area.hintShapes();
    if (data.Empty())
        _state.levelSaves.erase(_activeLevel->Id());
    else
        _state.levelSaves[_activeLevel->Id()] = std::move(data);
    MarkDirty();
}

void GameManager::CheckActiveLevelCompleted() {
    if (!_activeLevel || _activeDone || !_area.AllPlaced()) return;
    _activeDone = true;
    const PackInfo& pack = *_activePack;
    const int index = _activeLevel->LevelIndex();
    const int last = LastCompletedLevel(pack.packId);
    LevelCompletion c;
    c.firstTime = index > last;
    c.levelNumber = index + 1;
    // No gift interval, no gifts (and no division by zero).
    c.giftDue = c.firstTime && numLevelsForGift > 0 && c.levelNumber % numLevelsForGift == 0;
    c.isLastLevelInPack = index + 1 >= static_cast<int>(pack.levels().size());
    c.previousCompletedCount = last + 1;
    c.numLevelsForGift = numLevelsForGift;
    c.numCoinsPerGift = numCoinsPerGift;
    c.packName = pack.packName;
    if (index > last) _state.packLastCompletedLevel[pack.packId] = index;
    _state.levelSaves.erase(_activeLevel->Id());
    MarkDirty();
    Save();
    if (hooks.playSound) hooks.playSound(kSoundLevelCompleted);
    // The interstitial first; the screen keeps the full board in view a moment before the popup.
    auto open = [this, c] {
        if (hooks.showCompletionPopup) hooks.showCompletionPopup(c);
        _events.Publish(EventManager::kActiveLevelCompleted);
    };
    if (hooks.requestInterstitial)
        hooks.requestInterstitial(open);
    else
        open();
}

void GameManager::Update(float deltaTime) {
    if (_dirty) {
        _saveTimer += deltaTime;
        if (_saveTimer >= saveInterval) Save();
    }
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

int GameManager::LastCompletedLevel(const std::string& packId) const {
    auto it = _state.packLastCompletedLevel.find(packId);
    return it == _state.packLastCompletedLevel.end() ? -1 : it->second;
}

bool GameManager::IsLevelCompleted(const PackInfo& pack, int levelIndex) const {
    return levelIndex <= LastCompletedLevel(pack.packId);
}

bool GameManager::IsLevelLocked(const PackInfo& pack, int levelIndex) const {
    if (unlockAllLevels || levelIndex == 0) return false;
    return levelIndex > LastCompletedLevel(pack.packId) + 1;
}

bool GameManager::IsPackLocked(const PackInfo& pack) const {
    if (pack.unlockType == UnlockType::None || unlockAllPacks) return false;
    return !_state.unlockedPacks.contains(pack.packId);
}

int GameManager::GetNumCompletedLevels(const PackInfo& pack) const {
    const int count = static_cast<int>(pack.levels().size());
    return std::clamp(LastCompletedLevel(pack.packId) + 1, 0, count);
}

float GameManager::GetPackProgress(const PackInfo& pack) const {
    const auto count = pack.levels().size();
    return count == 0 ? 0.0f : static_cast<float>(GetNumCompletedLevels(pack)) / static_cast<float>(count);
}

void GameManager::UnlockPack(const std::string& packId) {
    if (_state.unlockedPacks.insert(packId).second) MarkDirty();
}

void GameManager::MarkDirty() {
    _dirty = true;
    _keepDamagedSave = false;
}

bool GameManager::Save() {
    if (_keepDamagedSave) return false;
    _saveTimer = 0;
    if (!DataFolder::Current().WriteAtomic(GameSave::SavePath(), GameSave::Write(_state))) {
        Log::Warning("[GameManager] Save | " + GameSave::SavePath() + " could not be written");
        return false;
    }
    _dirty = false;
    return true;
}

bool GameManager::Load() {
    const auto text = DataFolder::Current().Read(GameSave::SavePath());
    if (!text) return false;
    std::vector<std::string> warnings;
    auto state = GameSave::Read(*text, warnings);
    for (const std::string& w : warnings) Log::Warning("[GameManager] " + GameSave::SavePath() + ": " + w);
    if (!state) {
        // Kept on disk as it is until the player changes something.
        _keepDamagedSave = true;
        return false;
    }
    _state = std::move(*state);
    // The pacing read back never waits longer than a fresh start would: more levels than the gap, or an ad
    // "shown" in the future (a clock set back), would hold every ad off.
    if (_state.numLevelsTillAd > numLevelsBetweenAds) {
        Log::Warning("[GameManager] " + GameSave::SavePath() + ": \"num_levels_till_ad\" " +
                     std::to_string(_state.numLevelsTillAd) + " is more than " +
                     std::to_string(numLevelsBetweenAds) + "; kept as " +
                     std::to_string(numLevelsBetweenAds));
        _state.numLevelsTillAd = numLevelsBetweenAds;
    }
    if (const std::int64_t now = NowMs(); _state.lastAdTimestamp > now) {
        Log::Warning("[GameManager] " + GameSave::SavePath() +
                     ": \"last_ad_timestamp\" is in the future; kept as now");
        _state.lastAdTimestamp = now;
    }
    _dirty = false;
    return true;
}

}  // namespace qb::block_fit
