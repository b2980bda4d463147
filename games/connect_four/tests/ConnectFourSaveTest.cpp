#include <gtest/gtest.h>

#include "games/connect_four/GameController.h"
#include "games/connect_four/tests/FieldText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/DataFolder.h"

namespace qb::connect_four {
namespace {

constexpr float kFrame = 1.0f / 16.0f;

void Drop(GameController& c, int column) {
    const float x = static_cast<float>(column);
    for (int i = 0; i < 1000 && !c.gameOver() && (!c.heldPiece() || c.isDropping() || c.IsComputerTurn());
         ++i)
        c.Update(kFrame, {x, false});
    c.Update(kFrame, {x, false});
    c.Update(kFrame, {x, true});
    for (int i = 0; i < 1000 && (c.isDropping() || c.isCheckingForWinner()); ++i)
        c.Update(kFrame, {x, false});
}

std::vector<int> Cells(const Field& field) {
    std::vector<int> cells;
    for (int c = 0; c < field.numColumns(); ++c)
        for (int r = 0; r < field.numRows(); ++r) cells.push_back(static_cast<int>(field.Get(c, r)));
    return cells;
}

std::string SaveOf(const std::vector<std::string>& rows, bool vsComputer, bool playersTurn) {
    ConnectFourSave save;
    save.cells = Cells(test::FieldFromText(rows));
    save.typePlay = vsComputer ? PlayType::AI : PlayType::Dual;
    save.aiType = AIType::hard;
    save.isPlayersTurn = playersTurn;
    return save.ToJson();
}

const std::vector<std::string> kEmpty(6, ".......");

std::vector<std::string> With(std::vector<std::string> rows, const std::vector<std::string>& bottom) {
    for (size_t i = 0; i < bottom.size(); ++i) rows[rows.size() - bottom.size() + i] = bottom[i];
    return rows;
}

TEST(ConnectFourSaveTest, AGameInProgressResumesWithItsTurnAndOpponent) {
    ScopedTempDataFolder data;
    Random::Seed(4);
    GameController first;
    first.OnStartGame(false, -1);
    for (int column : {3, 3, 2}) Drop(first, column);
    first.SaveProgress();

    GameController second;
    auto saved = second.ReadSavedGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Moves(), 3);
    ASSERT_TRUE(second.Restore(*saved));
    EXPECT_EQ(Cells(second.field()), Cells(first.field()));
    EXPECT_EQ(second.typePlay(), PlayType::Dual);
    EXPECT_FALSE(second.isPlayersTurn());
    EXPECT_EQ(second.turnLabel(), "Player 2");
    // Play goes on: player 2 drops on the restored stack.
    Drop(second, 3);
    EXPECT_EQ(second.field().Get(3, 3), Piece::Red);

    // The win removes the save.
    for (int column : {1, 6, 0}) Drop(second, column);  // Blue fills the bottom row from column 0 to 3
    EXPECT_TRUE(second.gameOver());
    second.SaveProgress();
    EXPECT_FALSE(data.folder().Exists(ConnectFourSave::kFileName));
}

TEST(ConnectFourSaveTest, AComputerGameKeepsItsStrengthAndAPieceStillFallingCountsAsLanded) {
    ScopedTempDataFolder data;
    GameController game;
    game.OnStartGame(true, 2);
    auto pieces = [&] { return game.field().CountOf(Piece::Blue) + game.field().CountOf(Piece::Red); };
    auto playerReady = [&] { return game.isPlayersTurn() && game.heldPiece() && !game.isDropping(); };
    for (int i = 0; i < 4000 && (pieces() < 2 || !playerReady()); ++i) {
        game.Update(kFrame, {5, false});
        if (playerReady() && pieces() < 2) {
            game.Update(kFrame, {5, true});
            for (int j = 0; j < 1000 && game.isDropping(); ++j) game.Update(kFrame, {5, false});
        }
    }
    ASSERT_TRUE(playerReady());
    const int before = pieces();
    // Now a drop in flight: the save already holds it and passes the turn.
    game.Update(kFrame, {5, true});
    ASSERT_TRUE(game.isDropping());
    auto save = game.Capture();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Moves(), before + 1);
    EXPECT_FALSE(save->isPlayersTurn);
    EXPECT_EQ(save->aiType, AIType::hard);
    EXPECT_EQ(save->typePlay, PlayType::AI);
}

TEST(ConnectFourSaveTest, ADamagedOrImpossibleSaveIsRefusedWithAWarning) {
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const std::string good = SaveOf(With(kEmpty, {"..BR..."}), false, true);
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "not valid JSON"},
        {"another board", replaced("\"columns\":7", "\"columns\":8"), "\"columns\" out of range"},
        {"a third colour", replaced("1,", "3,"), "a cell out of range: 3"},
        {"no strength", replaced("\"strength\":2", "\"power\":2"), "missing \"strength\""},
        {"a floating piece", SaveOf(With(kEmpty, {"..B....", "...R..."}), false, true), "a piece floats"},
        {"blue twice", SaveOf(With(kEmpty, {"..BB..."}), false, true), "do not alternate"},
        {"the wrong turn", SaveOf(With(kEmpty, {"..BR.B."}), false, true), "Blue moves twice"},
        {"red opened two players", SaveOf(With(kEmpty, {"..R...."}), false, true), "Red opened"},
        {"already won", SaveOf(With(kEmpty, {"RRR....", "BBBB..."}), false, false), "already won"},
        {"empty", SaveOf(kEmpty, false, true), "the board is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDataFolder data;
        ASSERT_TRUE(data.folder().WriteAtomic(ConnectFourSave::kFileName, c.text));
        CapturingLogSink log;
        GameController game;
        EXPECT_FALSE(game.ReadSavedGame());
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("[ConnectFour] the saved game SaveFiles/connect_four_game.json is damaged"));
        EXPECT_TRUE(log.Contains(c.why)) << log.Lines()[0];
        // Kept until the player's next game saves over it.
        game.SaveProgress();
        EXPECT_EQ(data.folder().Read(ConnectFourSave::kFileName), c.text);
    }
    ScopedTempDataFolder data;
    data.folder().WriteAtomic(ConnectFourSave::kFileName, good);
    GameController game;
    EXPECT_TRUE(game.ReadSavedGame());
    // A computer game may have been opened by the computer.
    data.folder().WriteAtomic(ConnectFourSave::kFileName, SaveOf(With(kEmpty, {"..R...."}), true, true));
    EXPECT_TRUE(game.ReadSavedGame());
}

}  // namespace
}  // namespace qb::connect_four
