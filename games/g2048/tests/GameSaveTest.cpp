#include <gtest/gtest.h>

#include "games/g2048/GameManager.h"
#include "games/g2048/tests/BoardText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace qb::g2048 {
namespace {

using test::Numbers;
using test::SetUpBoard;

TEST(GameSaveTest, AGameInProgressResumesInANewGameManager) {
    ScopedMemoryPrefs prefs;
    ScopedTempDataFolder data;
    Random::Seed(3);
    std::vector<std::vector<int>> board;
    {
        GameManager game;
        game.NewGame();
        SetUpBoard(game.board(), {{2, 2, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 8}, {0, 0, 0, 0}});
        ASSERT_TRUE(game.board().Swipe(SwipeDirection::Left));
        game.SaveProgress();  // during the settle: the move's new tile is placed first
        board = Numbers(game.board());
        EXPECT_EQ(game.score(), 4);
    }
    GameManager again;
    again.NewGame();
    auto saved = again.ReadSavedGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->moves, 1);
    ASSERT_TRUE(again.Restore(*saved));
    EXPECT_EQ(Numbers(again.board()), board);
    EXPECT_EQ(again.score(), 4);
    EXPECT_TRUE(again.inProgress());
    EXPECT_TRUE(again.board().enabled);
}

TEST(GameSaveTest, NoSaveBeforeTheFirstSwipeAndNoneAfterTheEndOrAReplay) {
    ScopedMemoryPrefs prefs;
    ScopedTempDataFolder data;
    GameManager game;
    game.NewGame();
    game.SaveProgress();
    EXPECT_FALSE(data.folder().Exists(GameSave::kFileName));
    SetUpBoard(game.board(), {{2, 2, 0, 0}});
    game.board().Swipe(SwipeDirection::Left);
    game.SaveProgress();
    EXPECT_TRUE(data.folder().Exists(GameSave::kFileName));
    game.OnLevelReplay();
    EXPECT_FALSE(data.folder().Exists(GameSave::kFileName));

    SetUpBoard(game.board(), {{2, 2, 0, 0}});
    game.board().Swipe(SwipeDirection::Left);
    game.SaveProgress();
    ASSERT_TRUE(data.folder().Exists(GameSave::kFileName));
    game.GameOver();
    EXPECT_FALSE(data.folder().Exists(GameSave::kFileName));
    game.SaveProgress();
    EXPECT_FALSE(data.folder().Exists(GameSave::kFileName));
}

TEST(GameSaveTest, ADamagedSaveIsRefusedWithAWarningAndKeptUntilTheNextMove) {
    const std::string good = R"({"version":1,"width":4,"height":4,"cells":[2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4],)"
                             R"("score":8,"moves":3,"bestAtStart":0})";
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const Case cases[] = {
        {"not JSON", good.substr(0, 30), "not valid JSON"},
        {"another version", with("\"version\":1", "\"version\":9"), "\"version\" out of range"},
        {"a 5x5 board", with("\"width\":4", "\"width\":5"), "\"width\" out of range"},
        {"too few cells", with("0,0,0,4]", "0,4]"), "\"cells\" has 14 entries"},
        {"no such tile", with("[2,", "[3,"), "a cell holds 3"},
        {"an empty board", with("[2,", "[0,").replace(good.find("0,4]"), 4, "0,0]"), "the board is empty"},
        {"negative score", with("\"score\":8", "\"score\":-8"), "\"score\" out of range"},
        {"no moves", with("\"moves\":3", "\"moves\":0"), "\"moves\" out of range"},
        {"a text score", with("\"score\":8", "\"score\":\"8\""), "\"score\" is not an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedMemoryPrefs prefs;
        ScopedTempDataFolder data;
        ASSERT_TRUE(data.folder().WriteAtomic(GameSave::kFileName, c.text));
        CapturingLogSink log;
        GameManager game;
        game.NewGame();
        EXPECT_FALSE(game.ReadSavedGame());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("[G2048] the saved game SaveFiles/g2048_game.json is damaged"))
            << log.Lines()[0];
        EXPECT_TRUE(log.Contains(c.why)) << log.Lines()[0];
        // A fresh game; the damaged file stays until the player has swiped.
        EXPECT_EQ(game.board().tiles().size(), 2u);
        game.SaveProgress();
        EXPECT_EQ(data.folder().Read(GameSave::kFileName), c.text);
        SetUpBoard(game.board(), {{2, 2, 0, 0}});
        game.board().Swipe(SwipeDirection::Left);
        game.SaveProgress();
        EXPECT_TRUE(game.ReadSavedGame());
    }
    // The untouched good text reads.
    ScopedMemoryPrefs prefs;
    ScopedTempDataFolder data;
    data.folder().WriteAtomic(GameSave::kFileName, good);
    GameManager game;
    EXPECT_TRUE(game.ReadSavedGame());
}

}  // namespace
}  // namespace qb::g2048
