#include "games/checkers/Options.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/storage/KeyValueStore.h"

namespace qb::checkers {
namespace {

float Clamp(float value, SliderRange range) {
    if (std::isnan(value)) return range.min;
    return std::clamp(value, range.min, range.max);
}

}  // namespace

int Options::RoundHalfToEven(float value) {
    if (!std::isfinite(value)) return 0;
    const double floor = std::floor(static_cast<double>(value));
    const double fraction = static_cast<double>(value) - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    return static_cast<int>(rounded);
}

void Options::Load() {
    _volume = static_cast<float>(CheckersPrefs::Volume());
    SetBoardSize(static_cast<float>(CheckersPrefs::BoardSize()));
    SetPawnRows(static_cast<float>(CheckersPrefs::PawnRows(RoundHalfToEven(_boardSize))));
    const int board = RoundHalfToEven(_boardSize);
    const int difficulty = CheckersPrefs::Difficulty(board);
    _difficulty = static_cast<float>(CheckersPrefs::IsExpert(difficulty) ? ExpertStop(board) : difficulty);
}

void Options::Save() const {
    const OptionValues values = Values();
    Prefs::SetInt(CheckersPrefs::kVolumeKey, values.volume);
    Prefs::SetInt(CheckersPrefs::kBoardSizeKey, values.boardSize);
    Prefs::SetInt(CheckersPrefs::kPawnRowsKey, values.pawnRows);
    Prefs::SetInt(CheckersPrefs::kDifficultyKey, values.difficulty);
}

void Options::SetVolume(float value) {
    _volume = Clamp(value, VolumeRange());
}
std::string Options::DifficultyName(int difficulty) {
    if (CheckersPrefs::IsExpert(difficulty)) return "Expert";
    static constexpr const char* kNames[] = {"Beginner", "Easy", "Medium", "Hard", "Very Hard"};
    const IntRange range = CheckersPrefs::kDifficultyRange;
    const int at = std::clamp(difficulty, range.min, range.max) - range.min;
    return kNames[std::min(at, static_cast<int>(std::size(kNames)) - 1)];
}

bool Options::IsExpertChosen() const {
    return RoundHalfToEven(_difficulty) >= ExpertStop(RoundHalfToEven(_boardSize));
}

void Options::SetDifficulty(float value) {
    _difficulty = Clamp(value, DifficultyRange());
}
void Options::SetPawnRows(float value) {
    _pawnRows = Clamp(value, PawnRowsRange());
}

void Options::SetBoardSize(float value) {
    // The Expert stays the Expert on every board; a depth the new board cannot search drops to its deepest.
    const bool expert = IsExpertChosen();
    _boardSize = Clamp(value, BoardSizeRange());
    LimitMaxPawnRows();
    const int board = RoundHalfToEven(_boardSize);
    _difficulty = expert ? static_cast<float>(ExpertStop(board))
                         : std::min(_difficulty, static_cast<float>(CheckersPrefs::MaxDepth(board)));
}

SliderRange Options::DifficultyRange() const {
    return {static_cast<float>(CheckersPrefs::kDifficultyRange.min),
            static_cast<float>(ExpertStop(RoundHalfToEven(_boardSize)))};
}

SliderRange Options::PawnRowsRange() const {
    const int max =
        std::max(CheckersPrefs::kMinPawnRows, CheckersPrefs::MaxPawnRows(RoundHalfToEven(_boardSize)));
    return {static_cast<float>(CheckersPrefs::kMinPawnRows), static_cast<float>(max)};
}

void Options::LimitMaxPawnRows() {
    _pawnRows = std::min(_pawnRows, PawnRowsRange().max);
}

OptionValues Options::Values() const {
    return {RoundHalfToEven(_volume), RoundHalfToEven(_boardSize), RoundHalfToEven(_pawnRows),
            IsExpertChosen() ? CheckersPrefs::kExpertDifficulty : RoundHalfToEven(_difficulty)};
}

}  // namespace qb::checkers
