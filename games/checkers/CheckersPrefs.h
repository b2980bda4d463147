#pragma once
// The game's stored options. Every reader goes through here, so each key has one default and one range:
// a damaged store can never build an empty board, overlap the camps or search at depth 0.
#include <string>

namespace qb::checkers {

struct IntRange {
    int min;
    int max;
};

class CheckersPrefs {
  public:
    static constexpr const char* kVsCpuKey = "VsCPU";
    static constexpr const char* kBoardSizeKey = "BoardSize";
    static constexpr const char* kPawnRowsKey = "PawnRows";
    static constexpr const char* kDifficultyKey = "Difficulty";
    static constexpr const char* kVolumeKey = "Volume";

    static constexpr int kDefaultBoardSize = 8;
    static constexpr int kDefaultPawnRows = 3;
    static constexpr int kDefaultDifficulty = 3;
    static constexpr int kDefaultVolume = 100;

    static constexpr IntRange kBoardSizeRange{6, 12};
    // Up to the deepest search whose worst case on the largest board stays within one frame
    // (bench/checkers_bench.cpp: depth 5 stays under 16 ms on 12 x 12, depth 6 does not).
    static constexpr IntRange kDifficultyRange{1, 5};
    static constexpr IntRange kVolumeRange{0, 100};
    static constexpr int kMinPawnRows = 1;
    // Leaves at least one empty row between the camps: 8 -> 3, 10 -> 4, 12 -> 5.
    static constexpr int MaxPawnRows(int boardSize) { return (boardSize - 1) / 2; }

    // Absent means two players, for the turn logic and the computer side alike.
    static bool IsVsCpu();
    static void SetVsCpu(bool vsCpu);
    static int BoardSize();
    static int PawnRows(int boardSize);
    static int Difficulty();
    static int Volume();

    // Reads an integer key, clamping a stored value outside [min, max] with one warning line.
    static int ReadClamped(const std::string& key, int defaultValue, IntRange range);
};

}  // namespace qb::checkers
