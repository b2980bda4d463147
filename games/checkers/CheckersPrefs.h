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
    // Search depths by name, Beginner to Very Hard. A board offers only the depths whose worst move over a
    // thousand random middle games stays within 4 ms (bench/checkers_bench.cpp BM_SearchPerMove): depth 5
    // reaches 3.6-4.1 ms on 10 x 10 and 8.6-11 ms on 12 x 12, so those boards stop at depth 4.
    static constexpr IntRange kDifficultyRange{1, 5};
    static constexpr int MaxDepth(int boardSize) { return boardSize >= 10 ? 4 : kDifficultyRange.max; }
    // Stored for the Expert, above the depths on every board: it searches against the clock on a worker.
    static constexpr int kExpertDifficulty = 6;
    static constexpr bool IsExpert(int difficulty) { return difficulty == kExpertDifficulty; }
    static constexpr IntRange kVolumeRange{0, 100};
    static constexpr int kMinPawnRows = 1;
    // Leaves at least one empty row between the camps: 8 -> 3, 10 -> 4, 12 -> 5.
    static constexpr int MaxPawnRows(int boardSize) { return (boardSize - 1) / 2; }

    // Absent means two players, for the turn logic and the computer side alike.
    static bool IsVsCpu();
    static void SetVsCpu(bool vsCpu);
    static int BoardSize();
    static int PawnRows(int boardSize);
    // A depth within the board's range, or kExpertDifficulty.
    static int Difficulty(int boardSize);
    static int Volume();

    // Reads an integer key, clamping a stored value outside [min, max] with one warning line.
    static int ReadClamped(const std::string& key, int defaultValue, IntRange range);
};

}  // namespace qb::checkers
