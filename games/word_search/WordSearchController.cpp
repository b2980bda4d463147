#include "games/word_search/WordSearchController.h"

#include <algorithm>
#include <cmath>

#include "games/word_search/WordChoice.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace qb::word_search {

namespace {
constexpr const char* kClass = "WordSearchController";

int Sign(int v) {
    return (v > 0) - (v < 0);
}
}  // namespace

WordSearchController::WordSearchController(WordSearchContent content, ControllerHooks hooks)
    : _content(std::move(content)), _hooks(std::move(hooks)) {}

WordSearchController::~WordSearchController() = default;

void WordSearchController::Awake() {
    const auto path = DataFolder::Current().Resolve(SaveData::kFileName);
    Log::Info(kClass, "Save file location: " + (path ? path->string() : std::string(SaveData::kFileName)));
    LoadSave();
    if (_selectedMode < 0) {
        if (_content.modeInfos.empty())
            Log::Error(kClass, "There are no Mode Infos set in the inspector.");
        else
            _selectedMode = 0;
    }
    if (_selectedDifficulty < 0) {
        if (_content.difficultyInfos.empty())
            Log::Error(kClass, "There are no Difficulty Infos set in the inspector.");
        else
            _selectedDifficulty = 0;
    }
}

void WordSearchController::SetSelectedMode(int index) {
    if (!Item(_content.modeInfos, index)) return;
    _selectedMode = index;
    Changed();
}

void WordSearchController::SetSelectedDifficulty(int index) {
    if (!Item(_content.difficultyInfos, index)) return;
    _selectedDifficulty = index;
    Changed();
}

void WordSearchController::StartCategory(int index) {
    const CategoryInfo* category = Item(_content.categoryInfos, index);
    if (!category) return;
    if (!SelectedDifficulty()) {
        Log::Error(kClass, "Cannot start a category because there is no selected difficult.");
        return;
    }
    if (!SelectedMode()) {
        Log::Error(kClass, "Cannot start a category because there is no selected mode.");
        return;
    }
    Changed();

    const int before = _levelsToAd--;
    if (before <= 1) {
        _adShowing = true;
        auto done = [this, life = std::weak_ptr<int>(_life)] {
            if (!life.expired()) _adShowing = false;
        };
        if (_hooks.requestInterstitial)
            _hooks.requestInterstitial(done);
        else
            done();
        // Still showing once the request has returned: an ad is really up, so the count starts over.
        if (_adShowing) _levelsToAd = _content.numLevelStartBeforeAdShown;
    }

    _found.clear();
    _highlights.clear();
    _activeMode = _selectedMode;
    _activeDifficulty = _selectedDifficulty;
    _activeCategory = index;
    _board.reset();
    _boardFailed = false;
    _seqIndex = 0;
    _elapsed = 0;
    const DifficultyInfo& difficulty = *ActiveDifficulty();
    if (IsTimedMode()) _timeLeft = difficulty.timedModeStartTime;

    BoardConfig config;
    config.rowSize = difficulty.boardRowSize;
    config.columnSize = difficulty.boardColumnSize;
    const auto words = _content.allCategoryWords.find(category->categoryName);
    if (words != _content.allCategoryWords.end())
        config.words = WordChoice::Choose(words->second, difficulty.maxWords, difficulty.maxWordLength,
                                          [](int n) { return Random::Range(0, n); });
    config.filterWords = _content.filterWords;
    config.randomCharacters = _content.randomCharacters;
    SetActiveBoardState(BoardState::Generating);
    const std::uint64_t seed = Random::Engine()();
    const std::uint64_t tag = _creator.CreateBoard(
        std::move(config), seed, [this](std::optional<Board> board) { OnBoardCreated(std::move(board)); });
    if (tag == 0) {
        _boardFailed = true;
        SetActiveBoardState(BoardState::None);
    }
}

void WordSearchController::RestartActiveCategory() {
    if (_activeCategory >= 0) StartCategory(_activeCategory);
}

void WordSearchController::ReplaySameBoardKind() {
    if (_activeCategory < 0) return;
    if (_activeMode >= 0) _selectedMode = _activeMode;
    if (_activeDifficulty >= 0) _selectedDifficulty = _activeDifficulty;
    StartCategory(_activeCategory);
}

void WordSearchController::OnBoardCreated(std::optional<Board> board) {
    if (!board) {
        Log::Error(kClass, "Failed to create board.");
        _boardFailed = true;
        SetActiveBoardState(BoardState::None);
        return;
    }
    std::vector<Word>& words = board->usedWords;
    switch (ActiveMode() ? ActiveMode()->sortType : SortType::Random) {
        case SortType::Length:
            std::stable_sort(words.begin(), words.end(),
                             [](const Word& a, const Word& b) { return a.size() < b.size(); });
            break;
        case SortType::Alphabetical:
            std::sort(words.begin(), words.end());
            break;
        case SortType::Random:
            Shuffle(words.begin(), words.end(), Random::Engine());
            break;
    }
    SetActiveBoard(std::move(*board));
}

void WordSearchController::SetActiveBoard(Board board) {
    // A board set here wins over one still being made.
    _creator.CancelAll();
    _board = std::move(board);
    SetActiveBoardState(BoardState::BoardActive);
}

void WordSearchController::SetActiveBoardState(BoardState state) {
    _state = state;
    RaiseStateChanged();
}

void WordSearchController::RaiseStateChanged() {
    if (_hooks.onBoardStateChanged) _hooks.onBoardStateChanged();
}

std::optional<Word> WordSearchController::OnWordSelected(Position start, Position end, int colorIndex) {
    if (!_board || _state != BoardState::BoardActive) return std::nullopt;
    if (!_board->Inside(start) || !_board->Inside(end)) return std::nullopt;
    const int dr = end.row - start.row, dc = end.col - start.col;
    const int n = std::max(std::abs(dr), std::abs(dc)) + 1;
    Word s;
    for (int k = 0; k < n; ++k) {
        const Position p{start.row + k * Sign(dr), start.col + k * Sign(dc)};
        if (!_board->Inside(p)) return std::nullopt;
        s.push_back(_board->At(p));
    }
    const Word r(s.rbegin(), s.rend());
    auto matches = [&](const Word& word) { return (word == s || word == r) && !_found.contains(word); };
    const std::vector<Word>& used = _board->usedWords;
    std::optional<Word> found;
    if (IsSequentialMode()) {
        if (_seqIndex < static_cast<int>(used.size()) && matches(used[_seqIndex])) found = used[_seqIndex];
    } else {
        const auto it = std::find_if(used.begin(), used.end(), matches);
        if (it != used.end()) found = *it;
    }
    if (!found) return std::nullopt;
    if (IsSequentialMode()) ++_seqIndex;
    SetWordFound(*found, FoundHighlight{*found, start, end, colorIndex});
    return found;
}

FoundHighlight WordSearchController::PlacementHighlight(const Word& word) const {
    FoundHighlight highlight{word, {}, {}, static_cast<int>(_highlights.size())};
    if (const WordPlacement* placement = _board ? _board->PlacementOf(word) : nullptr) {
        highlight.start = placement->startingPosition;
        highlight.end = placement->LastPosition();
    }
    return highlight;
}

void WordSearchController::SetWordFound(const Word& word, std::optional<FoundHighlight> highlight) {
    if (!_board || _found.contains(word)) return;
    Changed();
    _found.insert(word);
    _highlights.push_back(highlight ? *highlight : PlacementHighlight(word));
    if (IsTimedMode()) _timeLeft += ActiveDifficulty()->timedModeFoundBonus;
    if (_hooks.onWordFound) _hooks.onWordFound(word);
    if (_found.size() == _board->usedWords.size()) SetActiveBoardState(BoardState::Completed);
}

void WordSearchController::Update(float deltaTime, bool gameScreenShown) {
    _creator.Poll();
    if (_state != BoardState::BoardActive || !gameScreenShown || _adShowing) return;
    if (!IsTimedMode()) {
        _elapsed += deltaTime;
        return;
    }
    _timeLeft -= deltaTime;
    if (_timeLeft <= 0) {
        _timeLeft = 0;
        SetActiveBoardState(BoardState::TimesUp);
    }
}

int WordSearchController::TimeLeftInSeconds() const {
    return static_cast<int>(std::ceil(_timeLeft));
}

Word WordSearchController::CurrentSequentialWord() const {
    if (!_board || _seqIndex >= static_cast<int>(_board->usedWords.size())) return {};
    return _board->usedWords[_seqIndex];
}

void WordSearchController::Changed() {
    _keepDamagedSave = false;
}

SaveData WordSearchController::ToSaveData() const {
    SaveData save;
    save.SelectedModeIndex = std::max(0, _selectedMode);
    save.SelectedDifficultyIndex = std::max(0, _selectedDifficulty);
    save.ActiveModeIndex = _activeMode;
    save.ActiveDifficultyIndex = _activeDifficulty;
    save.ActiveCategoryIndex = _activeCategory;
    // A board still being made is not in the file, so it comes back as no board.
    save.ActiveBoardState = _state == BoardState::Generating ? BoardState::None : _state;
    save.ActiveSeqIndex = _seqIndex;
    save.TimeLeft = _timeLeft;
    save.LevelsToStartBeforeAd = _levelsToAd;
    if (_board) {
        for (const Word& word : _board->usedWords)
            if (_found.contains(word)) save.FoundWords.push_back(word);
    }
    save.ActiveBoard = _board;
    return save;
}

void WordSearchController::Save() {
    if (_keepDamagedSave) return;
    if (!DataFolder::Current().WriteAtomic(SaveData::kFileName, ToSaveData().ToJson()))
        Log::Warning(kClass, "Could not write " + std::string(SaveData::kFileName) + ".");
    Prefs::SetFloat(kElapsedKey, _elapsed);
}

void WordSearchController::LoadSave() {
    const DataFolder& folder = DataFolder::Current();
    if (!folder.Exists(SaveData::kFileName)) return;
    const auto text = folder.Read(SaveData::kFileName);
    std::optional<SaveData> save = text ? SaveData::FromJson(*text, SaveData::kFileName) : std::nullopt;
    if (!save) {
        _keepDamagedSave = true;
        return;
    }
    if (Item(_content.modeInfos, save->SelectedModeIndex)) _selectedMode = save->SelectedModeIndex;
    if (Item(_content.difficultyInfos, save->SelectedDifficultyIndex))
        _selectedDifficulty = save->SelectedDifficultyIndex;
    if (save->ActiveModeIndex != -1 && Item(_content.modeInfos, save->ActiveModeIndex))
        _activeMode = save->ActiveModeIndex;
    if (save->ActiveDifficultyIndex != -1 && Item(_content.difficultyInfos, save->ActiveDifficultyIndex))
        _activeDifficulty = save->ActiveDifficultyIndex;
    if (save->ActiveCategoryIndex != -1 && Item(_content.categoryInfos, save->ActiveCategoryIndex))
        _activeCategory = save->ActiveCategoryIndex;
    _state = save->ActiveBoardState;
    _seqIndex = save->ActiveSeqIndex;
    _timeLeft = std::max(0.0f, save->TimeLeft);
    _levelsToAd = save->LevelsToStartBeforeAd;
    _board = std::move(save->ActiveBoard);
    _elapsed = std::max(0.0f, Prefs::GetFloat(kElapsedKey, 0));
    if (!std::isfinite(_elapsed)) _elapsed = 0;
    // A board can only be resumed with the mode and difficulty it was started with.
    if (_board && (!ActiveMode() || !ActiveDifficulty() || !ActiveCategory())) {
        Log::Warning(kClass,
                     "The saved board's mode, difficulty or category no longer exists; starting without it.");
        _board.reset();
        _state = BoardState::None;
        return;
    }
    _found.clear();
    _highlights.clear();
    if (!_board) return;
    for (const Word& word : _board->usedWords) {
        if (std::find(save->FoundWords.begin(), save->FoundWords.end(), word) == save->FoundWords.end())
            continue;
        _found.insert(word);
        _highlights.push_back(PlacementHighlight(word));
    }
}

}  // namespace qb::word_search
