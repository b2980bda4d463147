#include <gtest/gtest.h>

#include "games/checkers/CheckersPrefs.h"
#include "games/checkers/MusicFade.h"
#include "games/checkers/Options.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace qb::checkers {
namespace {

TEST(CheckersOptions, WithNoStoredKeysShowTheDefaults) {
    ScopedMemoryPrefs prefs;
    Options options;
    options.Load();
    const OptionValues values = options.Values();
    EXPECT_EQ(values.volume, 100);
    EXPECT_EQ(values.boardSize, 8);
    EXPECT_EQ(values.pawnRows, 3);
    EXPECT_EQ(values.difficulty, 3);
}

TEST(CheckersOptions, RowsFollowTheBoardSize) {
    struct Case {
        float boardSize;
        float rowsMax;
    };
    for (Case c : {Case{6, 2}, Case{8, 3}, Case{10, 4}, Case{12, 5}, Case{9.5f, 4}, Case{8.5f, 3}}) {
        Options options;
        options.SetBoardSize(c.boardSize);
        EXPECT_EQ(options.PawnRowsRange().max, c.rowsMax) << c.boardSize;
    }
    Options options;
    options.SetBoardSize(10);
    options.SetPawnRows(4);
    options.SetBoardSize(8);
    EXPECT_EQ(options.PawnRows(), 3);
    options.SetBoardSize(12);
    EXPECT_EQ(options.PawnRows(), 3);  // raising the size leaves the rows alone
}

TEST(CheckersOptions, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int rounded;
    };
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.49f, 2}, Case{2.51f, 3}, Case{0.5f, 0},
                   Case{-0.5f, 0}, Case{-1.5f, -2}, Case{100.0f, 100}})
        EXPECT_EQ(Options::RoundHalfToEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(Options::SliderValueText(7.5f), "8");
}

TEST(CheckersOptions, StoresTheRoundedSliders) {
    ScopedMemoryPrefs prefs;
    Options options;
    options.SetVolume(42.5f);
    options.SetBoardSize(10.4f);
    options.SetPawnRows(3.5f);
    options.SetDifficulty(2.5f);
    options.Save();
    EXPECT_EQ(Prefs::GetInt("Volume", -1), 42);
    EXPECT_EQ(Prefs::GetInt("BoardSize", -1), 10);
    EXPECT_EQ(Prefs::GetInt("PawnRows", -1), 4);
    EXPECT_EQ(Prefs::GetInt("Difficulty", -1), 2);

    Options reopened;
    reopened.Load();
    EXPECT_EQ(reopened.Values().pawnRows, 4);
    EXPECT_EQ(reopened.Values().difficulty, 2);
}

TEST(CheckersPrefsRead, ClampsADamagedStoreWithOneWarningEach) {
    struct Case {
        const char* key;
        int stored;
        int expected;
    };
    const int maxDepth = CheckersPrefs::kDifficultyRange.max;
    for (Case c : {Case{"BoardSize", 0, 6}, Case{"BoardSize", 99, 12}, Case{"Difficulty", 0, 1},
                   Case{"Difficulty", 50, maxDepth}, Case{"Volume", -5, 0}, Case{"Volume", 300, 100},
                   Case{"PawnRows", 9, 3}, Case{"PawnRows", -2, 1}}) {
        ScopedMemoryPrefs prefs;
        CapturingLogSink log;
        Prefs::SetInt(c.key, c.stored);
        const std::string key = c.key;
        const int read = key == "BoardSize"    ? CheckersPrefs::BoardSize()
                         : key == "Difficulty" ? CheckersPrefs::Difficulty(8)
                         : key == "Volume"     ? CheckersPrefs::Volume()
                                               : CheckersPrefs::PawnRows(8);
        EXPECT_EQ(read, c.expected) << c.key << "=" << c.stored;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.key << "=" << c.stored;
    }
}

TEST(CheckersPrefsRead, VsCpuMeansTwoPlayersUnlessStoredAsOne) {
    ScopedMemoryPrefs prefs;
    EXPECT_FALSE(CheckersPrefs::IsVsCpu());
    CheckersPrefs::SetVsCpu(true);
    EXPECT_EQ(Prefs::GetInt("VsCPU", -1), 1);
    EXPECT_TRUE(CheckersPrefs::IsVsCpu());
    Prefs::SetInt("VsCPU", 2);
    EXPECT_FALSE(CheckersPrefs::IsVsCpu());
}

TEST(CheckersMusicFade, StepsDownToSilenceAndNeverBelow) {
    struct Case {
        int volume;
        int steps;
        std::vector<int> volumes;
    };
    for (const Case& c : {Case{100, 4, {75, 37, 9, 0}}, Case{100, 3, {66, 22, 0}}, Case{100, 1, {0}},
                          Case{100, 0, {0}}, Case{100, -3, {0}}, Case{-5, 2, {0, 0}}})
        EXPECT_EQ(MusicFade::Volumes(c.volume, c.steps), c.volumes) << c.volume << "/" << c.steps;
    EXPECT_FLOAT_EQ(MusicFade::StepWaitSeconds(2.0f, 4), 0.5f);
    EXPECT_FLOAT_EQ(MusicFade::StepWaitSeconds(2.0f, 0), 2.0f);
    EXPECT_FLOAT_EQ(MusicFade::SourceVolume(0.8f, 50), 0.4f);
}

}  // namespace
}  // namespace qb::checkers

namespace qb::checkers {
namespace {

// A depth that cannot answer within the move budget on a board is not offered there.
TEST(OptionsDepth, LargeBoardsStopAtTheDepthTheyCanSearchInTime) {
    ScopedMemoryPrefs prefs;
    Options options;
    for (auto [board, maxDepth] : {std::pair{6, 5}, {8, 5}, {10, 4}, {12, 4}}) {
        options.SetBoardSize(static_cast<float>(board));
        // The deepest depth, then the Expert's stop on top.
        EXPECT_EQ(options.DifficultyRange().max, static_cast<float>(maxDepth + 1)) << board;
    }
    options.SetBoardSize(8);
    options.SetDifficulty(5);
    options.SetBoardSize(12);  // choosing the large board lowers Very Hard to Hard
    EXPECT_EQ(options.Difficulty(), 4.0f);
    Prefs::SetInt(CheckersPrefs::kDifficultyKey, 5);
    EXPECT_EQ(CheckersPrefs::Difficulty(12), 4);
    EXPECT_EQ(CheckersPrefs::Difficulty(8), 5);
}

// The Expert is the top stop of the slider on every board, stored as its own value, and survives a change
// of board; the names follow the stored value, not the slider's position.
TEST(OptionsDepth, ExpertIsTheTopStopOnEveryBoard) {
    ScopedMemoryPrefs prefs;
    Options options;
    options.SetBoardSize(8);
    options.SetDifficulty(6);
    EXPECT_EQ(options.Values().difficulty, CheckersPrefs::kExpertDifficulty);
    options.SetBoardSize(12);
    EXPECT_EQ(options.Difficulty(), 5.0f);
    EXPECT_EQ(options.Values().difficulty, CheckersPrefs::kExpertDifficulty);
    options.Save();
    EXPECT_EQ(CheckersPrefs::Difficulty(12), CheckersPrefs::kExpertDifficulty);
    EXPECT_EQ(CheckersPrefs::Difficulty(8), CheckersPrefs::kExpertDifficulty);
    Options reopened;
    reopened.Load();
    EXPECT_EQ(reopened.Difficulty(), 5.0f);  // the 12 x 12 board's top stop
    for (auto [stored, name] : {std::pair{1, "Beginner"}, {4, "Hard"}, {5, "Very Hard"}, {6, "Expert"}})
        EXPECT_EQ(Options::DifficultyName(stored), name) << stored;
}

}  // namespace
}  // namespace qb::checkers
