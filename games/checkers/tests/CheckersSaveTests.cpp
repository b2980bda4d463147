#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "games/checkers/CheckersPrefs.h"
#include "games/checkers/CheckersSave.h"
#include "games/checkers/tests/CheckersTestSupport.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace qb::checkers {
namespace {

using test::B;
using test::BK;
using test::Custom;
using test::Play;
using test::Position;
using test::Settle;
using test::W;
using test::WK;

TEST(CheckersSave, AGameBetweenTurnsResumesWithItsPiecesTurnClockAndOptions) {
    ScopedTempDataFolder data;
    ScopedMemoryPrefs prefs;
    CheckersGame first(GameSetup::Standard(8, 3, false, 3));
    EXPECT_FALSE(first.Capture(3));  // nothing played yet
    Play(first, {2, 2}, {3, 3});
    first.Update(12.5f);
    first.SaveProgress(3);

    auto saved = CheckersSave::Read();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->turn, PawnColor::Black);
    EXPECT_EQ(saved->turnsPlayed, 1);
    EXPECT_EQ(saved->pawnRows, 3);
    CheckersGame second(saved->ToSetup());
    EXPECT_EQ(Position(second.VisibleBoard()), Position(first.VisibleBoard()));
    EXPECT_EQ(Position(second.MirrorBoard()), Position(first.VisibleBoard()));
    EXPECT_EQ(second.Turns().GetTurn(), PawnColor::Black);
    EXPECT_EQ(second.GameTimer().Text(), first.GameTimer().Text());
    EXPECT_FALSE(second.IsVsCpu());
    // Black answers on the resumed board.
    Play(second, {5, 5}, {4, 4});
    EXPECT_EQ(second.Turns().GetTurn(), PawnColor::White);
    EXPECT_EQ(second.Turns().TurnsPlayed(), 2);
}

TEST(CheckersSave, ResumedOnTheComputersTurnTheComputerMovesAndAFinishedGameLeavesNoSave) {
    ScopedTempDataFolder data;
    ScopedMemoryPrefs prefs;
    CheckersSave save;
    save.vsCpu = true;
    save.difficulty = CheckersPrefs::kExpertDifficulty;
    save.turn = PawnColor::Black;
    save.turnsPlayed = 5;
    save.pawns = {W(0, 0), B(5, 5), BK(7, 7)};
    GameSetup setup = save.ToSetup();
    setup.expertBudget = std::chrono::milliseconds(20);
    CheckersGame game(setup);
    const auto before = Position(game.VisibleBoard());
    EXPECT_EQ(game.Turns().GetTurn(), PawnColor::Black);
    // The Expert thinks on its worker in real time.
    for (int i = 0; i < 400 && game.Turns().GetTurn() == PawnColor::Black; ++i) {
        game.Update(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(game.Turns().GetTurn(), PawnColor::White);
    EXPECT_NE(Position(game.VisibleBoard()), before);

    CheckersSave last;
    last.turnsPlayed = 3;
    last.pawns = {W(2, 2), B(3, 3)};
    CheckersGame ending(last.ToSetup());
    ending.SaveProgress(3);
    ASSERT_TRUE(data.folder().Exists(CheckersSave::kFileName));
    Play(ending, {2, 2}, {4, 4});
    ASSERT_TRUE(ending.Turns().IsGameOver());
    ending.SaveProgress(3);
    EXPECT_FALSE(data.folder().Exists(CheckersSave::kFileName));
}

TEST(CheckersSave, ADamagedOrImpossibleSaveIsRefusedWithAWarning) {
    auto text = [](std::vector<PawnPlacement> pawns, int size = 8, int rows = 3, int difficulty = 3) {
        CheckersSave s;
        s.boardSize = size;
        s.pawnRows = rows;
        s.difficulty = difficulty;
        s.turnsPlayed = 4;
        s.seconds = 30;
        s.pawns = std::move(pawns);
        return s.ToJson();
    };
    const std::string good = text({W(0, 0), WK(7, 7), B(3, 5)});
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    CheckersSave black;
    black.vsCpu = true;
    black.turn = PawnColor::Black;
    black.turnsPlayed = 2;
    black.pawns = {W(0, 0), B(3, 5)};
    const std::string cpuTurn = black.ToJson();
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, 25), "not valid JSON"},
        {"a 20 x 20 board", replaced("\"boardSize\":8", "\"boardSize\":20"), "\"boardSize\" out of range"},
        {"camps overlapping", text({W(0, 0), B(3, 5)}, 8, 4), "\"pawnRows\" out of range"},
        {"depth 5 on 12 x 12", text({W(0, 0), B(3, 5)}, 12, 3, 5), "not offered on this board"},
        {"a green side", replaced("\"turn\":\"White\"", "\"turn\":\"Green\""), "neither White nor Black"},
        {"no turns played", replaced("\"turns\":4", "\"turns\":0"), "\"turns\" out of range"},
        {"a negative clock", replaced("\"seconds\":30.0", "\"seconds\":-3.0"), "\"seconds\" out of range"},
        {"a searching computer's turn", cpuTurn, "only for the Expert"},
        {"a light square", text({W(1, 0), B(3, 5)}), "the light square (1, 0)"},
        {"two on a square", text({W(0, 0), B(0, 0), B(3, 5)}), "two pieces on (0, 0)"},
        {"off the board", text({W(8, 0), B(3, 5)}), "\"x\" out of range"},
        {"uncrowned on the last row", text({W(7, 7), B(3, 5)}), "uncrowned piece on its crowning row"},
        {"Black gone", text({W(0, 0), W(2, 0)}), "one side has no pieces left"},
        {"13 white pieces",
         text({W(0, 0), W(2, 0), W(4, 0), W(6, 0), W(1, 1), W(3, 1), W(5, 1), W(7, 1), W(0, 2), W(2, 2),
               W(4, 2), W(6, 2), W(1, 3), B(3, 5)}),
         "more pieces than the game starts with"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDataFolder data;
        ASSERT_TRUE(data.folder().WriteAtomic(CheckersSave::kFileName, c.text));
        CapturingLogSink log;
        EXPECT_FALSE(CheckersSave::Read());
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("[Checkers] the saved game SaveFiles/checkers_game.json is damaged"));
        EXPECT_TRUE(log.Contains(c.why)) << log.Lines()[0];
        EXPECT_EQ(data.folder().Read(CheckersSave::kFileName), c.text);
    }
    ScopedTempDataFolder data;
    data.folder().WriteAtomic(CheckersSave::kFileName, good);
    EXPECT_TRUE(CheckersSave::Read());
}

}  // namespace
}  // namespace qb::checkers
