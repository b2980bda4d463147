#pragma once
// The one controller of the Word Search scene: the player's choice of mode and difficulty, starting a
// board for a category (generated off the main thread), checking the words the player selects, the
// countdown of timed mode, the interstitial pacing at level starts, and the saved game. Pure: screens
// read it every frame and call it; the shell reaches it only through the ports set in its hooks.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/word_search/BoardWorker.h"
#include "games/word_search/SaveData.h"
#include "games/word_search/WordSearchContent.h"

namespace qb::word_search {

// A found word's mark on the grid, from the cell where the selection started to where it ended.
struct FoundHighlight {
    Word word;
    Position start, end;
    int colorIndex = 0;
};

struct ControllerHooks {
    // Asks for a paced interstitial; `done` runs when it is over or was not shown (possibly at once).
    std::function<void(std::function<void()> done)> requestInterstitial;
    std::function<void()> onBoardStateChanged;
    std::function<void(const Word&)> onWordFound;
};

class WordSearchController {
  public:
    static constexpr const char* kElapsedKey = "WordSearchElapsed";  // untimed play time of the board

    explicit WordSearchController(WordSearchContent content, ControllerHooks hooks = {});
    ~WordSearchController();
    WordSearchController(const WordSearchController&) = delete;
    WordSearchController& operator=(const WordSearchController&) = delete;

    // Start-up: load the save, pick the first mode and difficulty when none is chosen.
    void Awake();

    const WordSearchContent& content() const { return _content; }
    void SetSelectedMode(int index);
    void SetSelectedDifficulty(int index);
    int SelectedModeIndex() const { return _selectedMode; }
    int SelectedDifficultyIndex() const { return _selectedDifficulty; }
    const ModeInfo* SelectedMode() const { return Item(_content.modeInfos, _selectedMode); }
    const DifficultyInfo* SelectedDifficulty() const {
        return Item(_content.difficultyInfos, _selectedDifficulty);
    }

    void StartCategory(int index);
    // Starts the active category again with the current selection (the new-game control).
    void RestartActiveCategory();
    // Starts the same mode, difficulty and category the current board was started with.
    void ReplaySameBoardKind();

    // `colorIndex` is the highlight colour the grid gave the selection; a found word keeps it.
    std::optional<Word> OnWordSelected(Position start, Position end, int colorIndex = 0);
    void SetWordFound(const Word& word, std::optional<FoundHighlight> highlight = std::nullopt);
    void SetActiveBoard(Board board);
    void SetActiveBoardState(BoardState state);
    void OnBoardCreated(std::optional<Board> board);

    // Once a frame: hands over a finished board, runs the countdown (or the play clock of untimed modes)
    // while the game screen is shown and nothing covers it.
    void Update(float deltaTime, bool gameScreenShown);

    void Save();
    void LoadSave();

    const ModeInfo* ActiveMode() const { return Item(_content.modeInfos, _activeMode); }
    const DifficultyInfo* ActiveDifficulty() const {
        return Item(_content.difficultyInfos, _activeDifficulty);
    }
    const CategoryInfo* ActiveCategory() const { return Item(_content.categoryInfos, _activeCategory); }
    int ActiveCategoryIndex() const { return _activeCategory; }
    const std::optional<Board>& ActiveBoard() const { return _board; }
    BoardState ActiveBoardState() const { return _state; }
    // The last board asked for could not be made (the set-up cannot fill one); the screen says so.
    bool BoardFailed() const { return _boardFailed; }
    int ActiveSeqIndex() const { return _seqIndex; }
    const std::set<Word>& FoundWords() const { return _found; }
    const std::vector<FoundHighlight>& Highlights() const { return _highlights; }
    float TimeLeft() const { return _timeLeft; }
    float ElapsedTime() const { return _elapsed; }
    int LevelsToStartBeforeAd() const { return _levelsToAd; }
    bool IsAdShowing() const { return _adShowing; }
    bool IsTimedMode() const { return ActiveMode() && ActiveMode()->isTimed; }
    bool IsSequentialMode() const { return ActiveMode() && ActiveMode()->isSequential; }
    int TimeLeftInSeconds() const;
    // The word sequential mode asks for next, or empty.
    Word CurrentSequentialWord() const;
    int FoundCount() const { return static_cast<int>(_found.size()); }
    int WordCount() const { return _board ? static_cast<int>(_board->usedWords.size()) : 0; }

    SaveData ToSaveData() const;

  private:
    template <class T>
    static const T* Item(const std::vector<T>& items, int index) {
        return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
    }
    void Changed();
    void RaiseStateChanged();
    FoundHighlight PlacementHighlight(const Word& word) const;

    WordSearchContent _content;
    ControllerHooks _hooks;
    AsyncBoardCreator _creator;
    int _selectedMode = -1, _selectedDifficulty = -1;
    int _activeMode = -1, _activeDifficulty = -1, _activeCategory = -1;
    std::optional<Board> _board;
    BoardState _state = BoardState::None;
    int _seqIndex = 0;
    std::set<Word> _found;
    std::vector<FoundHighlight> _highlights;
    float _timeLeft = 0;
    float _elapsed = 0;
    int _levelsToAd = 0;
    bool _adShowing = false;
    // A save that could not be read is left as it is until the player changes something.
    bool _keepDamagedSave = false;
    bool _boardFailed = false;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

// "{minutes}:{seconds}" with the seconds in two digits, from whole seconds.

}  // namespace qb::word_search
