#pragma once
// Block-fit's game manager without its scene: the bundles and packs, the player's progress, the level
// being played on its GameArea, completion with the gift rule, hints, ad pacing and the save. The scene
// calls in and answers through the hooks; inside the game it publishes on its own EventManager.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/block_fit/EventManager.h"
#include "games/block_fit/GameArea.h"
#include "games/block_fit/GameSave.h"
#include "games/block_fit/PackInfo.h"

namespace qb::block_fit {

// What the completion popup is opened with, in the order the popup takes them.
struct LevelCompletion {
    bool isLastLevelInPack = false;
    bool firstTime = false;
    bool giftDue = false;
    int previousCompletedCount = 0;  // the previous last completed index + 1
    int levelNumber = 0;
    int numLevelsForGift = 0;
    int numCoinsPerGift = 0;
    std::string packName;
};

struct GameHooks {
    std::function<void(std::function<void()> done)> requestInterstitial;  // must always call back
    std::function<void(bool visible)> setBanner;
    std::function<void(const std::string& sound)> playSound;
    std::function<void(const std::string& screen)> showScreen;  // "bundles", "levels", "game"
    std::function<void(const LevelCompletion&)> showCompletionPopup;
};

class GameManager {
  public:
    static constexpr const char* kScreenBundles = "bundles";
    static constexpr const char* kScreenLevels = "levels";
    static constexpr const char* kScreenGame = "game";
    static constexpr const char* kPopupLevelComplete = "level_complete";
    static constexpr const char* kSoundLevelCompleted = "level-completed";

    explicit GameManager(std::vector<BundleInfo> bundles);
    ~GameManager();  // writes the save
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Scene settings.
    int numLevelsForGift = 5;
    int numCoinsPerGift = 10;
    int hintCoinCost = 0;  // hints are paid for by a rewarded ad, not coins
    int numLevelsBetweenAds = 3;
    float minTimeBetweenAds = 60;  // seconds
    bool unlockAllPacks = false;
    bool unlockAllLevels = false;
    bool freeHints = false;
    float saveInterval = 5;  // seconds between periodic saves while something changed

    GameHooks hooks;
    EventManager& events() { return _events; }

    const std::vector<BundleInfo>& bundles() const { return _bundles; }
    const PackInfo* FindPack(const std::string& packId) const;

    // Navigation.
    void SelectBundle(int bundleIndex);
    void SelectPack(const PackInfo& pack);
    const PackInfo* selectedPack() const { return _selectedPack; }
    bool StartLevel(const PackInfo& pack, int levelIndex);
    void NextLevel();
    // The completion popup closed with "next_level", "back_to_level_list", "back_to_bundle_list" or
    // "replay" (the same level again).
    void OnCompletionPopupClosed(const std::string& action);
    // Leaves the level screen; the level in progress stays saved.
    void LeaveLevel();

    // Play.
    bool SetShapePlaced(int shapeIndex, std::optional<CellPos> cell);
    bool TryUseHint(int& shapeIndex);
    bool HasHintCandidate() const;
    void ResetActiveLevel();
    // Once a frame with the scaled frame time: the completion's pause and the periodic save.
    void Update(float deltaTime);
    void OnApplicationPause(bool paused);

    const LevelData* activeLevel() const { return _activeLevel; }
    const PackInfo* activePack() const { return _activePack; }
    const GameArea& gameArea() const { return _area; }
    bool activeLevelDone() const { return _activeDone; }

    // Progress.
    bool IsLevelCompleted(const PackInfo& pack, int levelIndex) const;
    bool IsLevelLocked(const PackInfo& pack, int levelIndex) const;
    bool IsPackLocked(const PackInfo& pack) const;
    int GetNumCompletedLevels(const PackInfo& pack) const;
    float GetPackProgress(const PackInfo& pack) const;
    int LastCompletedLevel(const std::string& packId) const;  // -1 when none
    void UnlockPack(const std::string& packId);
    const std::map<std::string, LevelSaveData>& levelSaves() const { return _state.levelSaves; }
    int NumLevelsTillAd() const { return _state.numLevelsTillAd; }
    std::int64_t LastAdTimestamp() const { return _state.lastAdTimestamp; }

    bool Save();
    bool Load();  // a damaged save is reported, left in place until something changes

  private:
    void CheckActiveLevelCompleted();
    void StoreActiveState();
    void MarkDirty();
    static std::int64_t NowMs();

    std::vector<BundleInfo> _bundles;
    EventManager _events;
    GameSaveState _state;
    GameArea _area;
    const PackInfo* _selectedPack = nullptr;
    const PackInfo* _activePack = nullptr;
    const LevelData* _activeLevel = nullptr;
    bool _activeDone = false;
    bool _dirty = false;
    bool _keepDamagedSave = false;
    float _saveTimer = 0;
};

}  // namespace qb::block_fit
