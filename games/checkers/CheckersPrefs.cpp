#include "games/checkers/CheckersPrefs.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace qb::checkers {

int CheckersPrefs::ReadClamped(const std::string& key, int defaultValue, IntRange range) {
    const int fallback = std::clamp(defaultValue, range.min, range.max);
    if (!Prefs::HasKey(key)) return fallback;
    const int stored = Prefs::GetInt(key, fallback);
    const int clamped = std::clamp(stored, range.min, range.max);
    if (clamped != stored)
        Log::Warning("CheckersPrefs", "\"" + key + "\" = " + std::to_string(stored) + " is outside " +
                                          std::to_string(range.min) + ".." + std::to_string(range.max) +
                                          ", using " + std::to_string(clamped));
    return clamped;
}

bool CheckersPrefs::IsVsCpu() {
    return Prefs::GetInt(kVsCpuKey, 0) == 1;
}
void CheckersPrefs::SetVsCpu(bool vsCpu) {
    Prefs::SetInt(kVsCpuKey, vsCpu ? 1 : 0);
}

int CheckersPrefs::BoardSize() {
    return ReadClamped(kBoardSizeKey, kDefaultBoardSize, kBoardSizeRange);
}

int CheckersPrefs::PawnRows(int boardSize) {
    return ReadClamped(kPawnRowsKey, kDefaultPawnRows,
                       {kMinPawnRows, std::max(kMinPawnRows, MaxPawnRows(boardSize))});
}

int CheckersPrefs::Difficulty(int boardSize) {
    if (IsExpert(Prefs::GetInt(kDifficultyKey, kDefaultDifficulty))) return kExpertDifficulty;
    return ReadClamped(kDifficultyKey, kDefaultDifficulty, {kDifficultyRange.min, MaxDepth(boardSize)});
}
int CheckersPrefs::Volume() {
    return ReadClamped(kVolumeKey, kDefaultVolume, kVolumeRange);
}

}  // namespace qb::checkers
