#pragma once
// Sudoku's game manager without its scene: the puzzle groups, the puzzle in progress and its clock,
// the player's settings, completion with statistics, and the save document. The screen calls in
// (Update every frame, the Play... calls, the popup's answer) and listens through the hooks below.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/sudoku/PuzzleBoard.h"
#include "games/sudoku/PuzzleData.h"
#include "games/sudoku/PuzzleGroupData.h"
#include "games/sudoku/SaveDocument.h"

namespace qb::sudoku {

struct PuzzleCompletion {
    int groupIndex = -1;
    std::string groupId;
    std::string displayName;
    float time = 0;
    bool isNewBest = false;
    int hintsPerCompletedPuzzle = 0;  // shown only
};

class GameManager {
  public:
    static constexpr const char* kSaveId = "game_manager";
    static constexpr const char* kSaveFolder = "SaveFiles";
    static constexpr const char* kCompletionPopupId = "puzzle_complete";
    static std::string SavePath();  // "SaveFiles/game_manager.json" in the data folder

    explicit GameManager(std::vector<PuzzleGroupData> puzzleGroups);
    ~GameManager();  // writes the save
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Editor values.
    int hintsPerCompletedPuzzle = 1;
    int numLevelsBetweenAds = 3;
    float saveInterval = 5.0f;  // seconds between periodic saves while something changed

    // Screen hooks.
    std::function<void()> OnShowGameScreen;
    std::function<void(const PuzzleCompletion&)> OnShowCompletionPopup;
    std::function<void()> OnBackScreen;
    std::function<void(const std::string& setting)> OnGameSettingChanged;

    // Tablet-like screens (height / width below 1.7) hide the banner.
    static bool ShouldHideBanner(float screenHeight, float screenWidth);

    // The scene opened: restore the save.
    void OnSceneOpen();
    // Once per frame with the scaled frame time.
    void Update(float deltaTime);
    void OnApplicationPause(bool paused);

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused) { _isPaused = paused; }
    bool IsGameScreenShowing() const { return _gameScreenShowing; }
    void SetGameScreenShowing(bool showing) { _gameScreenShowing = showing; }

    bool PlayNewGame(int groupIndex);
    bool PlayNewGame(std::string_view groupId);
    bool ContinueActiveGame();
    void PlayGame(PuzzleData puzzle);

    // "mistakes", "notes" or "numbers".
    void SetGameSetting(std::string_view setting, bool value);
    bool showIncorrectNumbers() const { return _showIncorrectNumbers; }
    bool removeNumbersFromNotes() const { return _removeNumbersFromNotes; }
    bool hideAllPlacedNumbers() const { return _hideAllPlacedNumbers; }

    PuzzleData* ActivePuzzleData() { return _activePuzzle.get(); }
    const PuzzleData* ActivePuzzleData() const { return _activePuzzle.get(); }
    std::string ActivePuzzleDifficultyStr() const;
    std::string ActivePuzzleTimeStr() const;

    // The board reports the solved puzzle (after the interstitial).
    void ActivePuzzleCompleted();
    // The completion popup closed: true starts a new puzzle of the same group, false goes back.
    void OnCompletionPopupClosed(bool playAnother);

    std::vector<PuzzleGroupData>& puzzleGroups() { return _puzzleGroups; }
    const std::vector<PuzzleGroupData>& puzzleGroups() const { return _puzzleGroups; }
    int GroupIndex(std::string_view groupId) const;
    PuzzleBoard& Board() { return _board; }

    int NumLevelsTillAdd = 0;

    // Called by the board after every change the player makes.
    void NotifyPlayerChange();
    // Writes the save unless a damaged one is being kept until the player changes something.
    bool Save();
    // Reads the save; a damaged one is ignored with one warning.
    bool Load();

  private:
    SaveState CaptureState() const;
    void ApplyState(SaveState state);
    void StartPlaying();

    std::vector<PuzzleGroupData> _puzzleGroups;
    bool _showIncorrectNumbers = true;
    bool _removeNumbersFromNotes = true;
    bool _hideAllPlacedNumbers = false;
    bool _isPaused = false;
    bool _gameScreenShowing = false;
    std::unique_ptr<PuzzleData> _activePuzzle;
    // The solved puzzle stays alive while the board still shows it under the completion popup.
    std::unique_ptr<PuzzleData> _finishedPuzzle;
    int _lastCompletedGroup = -1;
    bool _dirty = false;
    bool _keepDamagedSave = false;
    float _saveTimer = 0;
    PuzzleBoard _board{*this};
};

}  // namespace qb::sudoku
