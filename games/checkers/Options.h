#pragma once
// The options screen as a model: four slider values with their limits, loaded from and stored to the game's
// keys. Sliders hold real values; stored values are rounded half to even.
#include <string>

#include "games/checkers/CheckersPrefs.h"

namespace qb::checkers {

struct SliderRange {
    float min;
    float max;
};

struct OptionValues {
    int volume = CheckersPrefs::kDefaultVolume;
    int boardSize = CheckersPrefs::kDefaultBoardSize;
    int pawnRows = CheckersPrefs::kDefaultPawnRows;
    int difficulty = CheckersPrefs::kDefaultDifficulty;
};

class Options {
  public:
    Options() = default;

    // When the screen opens: each stored key (clamped) replaces its default.
    void Load();
    // When the screen closes: the rounded values go to their keys.
    void Save() const;

    float Volume() const { return _volume; }
    float BoardSize() const { return _boardSize; }
    float PawnRows() const { return _pawnRows; }
    float Difficulty() const { return _difficulty; }

    // Slider moves; each value is kept within its slider's range.
    void SetVolume(float value);
    void SetBoardSize(float value);  // also limits the rows
    void SetPawnRows(float value);
    void SetDifficulty(float value);

    static constexpr SliderRange VolumeRange() { return Range(CheckersPrefs::kVolumeRange); }
    static constexpr SliderRange BoardSizeRange() { return Range(CheckersPrefs::kBoardSizeRange); }
    // The depths the chosen board can search in time, then one more stop at the top for the Expert.
    SliderRange DifficultyRange() const;
    bool IsExpertChosen() const;
    // The rows slider's range for the current board size.
    SliderRange PawnRowsRange() const;

    // The rounded values, as Save stores them.
    OptionValues Values() const;
    // The slider label: the rounded value as a plain integer.
    static std::string SliderValueText(float value) { return std::to_string(RoundHalfToEven(value)); }
    // The stored difficulty by name: depths 1 "Beginner", 2 "Easy", 3 "Medium", 4 "Hard", 5 "Very Hard";
    // kExpertDifficulty "Expert".
    static std::string DifficultyName(int difficulty);
    // 2.5 -> 2, 3.5 -> 4, -0.5 -> 0.
    static int RoundHalfToEven(float value);

  private:
    static constexpr SliderRange Range(IntRange range) {
        return {static_cast<float>(range.min), static_cast<float>(range.max)};
    }
    void LimitMaxPawnRows();
    static int ExpertStop(int boardSize) { return CheckersPrefs::MaxDepth(boardSize) + 1; }

    float _volume = CheckersPrefs::kDefaultVolume;
    float _boardSize = CheckersPrefs::kDefaultBoardSize;
    float _pawnRows = CheckersPrefs::kDefaultPawnRows;
    float _difficulty = CheckersPrefs::kDefaultDifficulty;
};

}  // namespace qb::checkers
