#include <gtest/gtest.h>

#include <memory>

#include "games/tictactoe/TicTacToePlayFlow.h"
#include "games/tictactoe/TwoPlayerTurns.h"
#include "games/tictactoe/VersusComputerTurns.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace qb::tictactoe {
namespace {

ConfigTicTacToeCampaign Level(int n, TypeBoard type, std::vector<PointInBoardTicTacToe> xs,
                              std::vector<PointInBoardTicTacToe> ys) {
    ConfigTicTacToeCampaign c;
    c.numberLevel = n;
    c.typeBoard = type;
    c.typeBoardName = TypeBoardName(type);
    c.typeAi = 1;
    c.xpoint = std::move(xs);
    c.ypoint = std::move(ys);
    return c;
}

class TicTacToeSaveTest : public ::testing::Test {
  protected:
    void SetUp() override { Random::Seed(99); }

    std::unique_ptr<TicTacToePlayFlow> Open() {
        TicTacToeFlowOptions options;
        options.aiSeed = 5;
        auto flow = std::make_unique<TicTacToePlayFlow>(TicTacToeServices{}, options, &catalogue);
        flow->Advance(0.3f);
        return flow;
    }
    static bool ComputerToMove(const TicTacToePlayFlow& flow) {
        const auto* turns = dynamic_cast<const VersusComputerTurns*>(flow.Game().Input());
        return turns && flow.Game().IsGameStart() && !turns->IsHumanTurn();
    }
    static void WaitForComputer(TicTacToePlayFlow& flow) {
        for (int i = 0; i < 300 && ComputerToMove(flow); ++i) flow.Advance(0.01f);
    }
    // The first free cell of the rules board, row by row.
    static BoardCell FreeCell(const TicTacToePlayFlow& flow) {
        const RulesBoard& core = *flow.Game().Input()->Core();
        for (int y = 0; y < core.BoardSize(); ++y)
            for (int x = 0; x < core.BoardSize(); ++x)
                if (core.CanTick({x, y})) return {x, y};
        return {-1, -1};
    }

    ScopedTempDataFolder data;
    ScopedMemoryPrefs prefs;
    CampaignCatalogue catalogue =
        CampaignCatalogue::FromLevels({{1, Level(1, TypeBoard::Line_4, {{1, 1}, {2, 2}}, {{4, 4}})}});
};

TEST_F(TicTacToeSaveTest, ATwoPlayerGameResumesWithItsMarksAndTurnThenEndsAndLeavesNoSave) {
    auto first = Open();
    first->OnClickTwoPlayers();
    for (BoardCell c : {BoardCell(0, 0), BoardCell(1, 0), BoardCell(0, 1)}) first->OnPointerReleased(c);
    first->OnClickSettings();  // the pause dialog opens: saved
    const auto marks = first->Marks();
    const TurnPlay turn = first->Game().Input()->turnPlay;
    const TurnPlay player1 = dynamic_cast<const TwoPlayerTurns&>(*first->Game().Input()).TurnStart();
    first.reset();

    auto second = Open();
    auto saved = second->ReadSavedGame();
    ASSERT_TRUE(saved);
    ASSERT_TRUE(second->Restore(*saved));
    EXPECT_TRUE(second->IsPlayPanelShown());
    EXPECT_EQ(second->CurrentTypePlay(), TypePlay::Player);
    EXPECT_EQ(second->Marks(), marks);
    EXPECT_EQ(second->Game().Input()->turnPlay, turn);
    EXPECT_EQ(dynamic_cast<const TwoPlayerTurns&>(*second->Game().Input()).TurnStart(), player1);
    // Play goes on to player 1's column: the line ends the game and the save goes.
    second->OnPointerReleased(BoardCell(1, 1));
    second->OnPointerReleased(BoardCell(0, 2));
    ASSERT_TRUE(second->ActiveLine());
    second->SaveProgress();
    EXPECT_FALSE(data.folder().Exists(TicTacToeSave::kFileName));
}

TEST_F(TicTacToeSaveTest, AComputerGameResumesWithItsStrengthSymbolsAndTheComputersBoard) {
    auto first = Open();
    first->SetSharedDifficulty(1);
    first->OnClickComputer();
    WaitForComputer(*first);
    first->OnPointerReleased(FreeCell(*first));
    WaitForComputer(*first);
    ASSERT_FALSE(ComputerToMove(*first));
    first->OnClickBack();  // back to the start panel keeps the game
    const auto saved = first->Capture();
    EXPECT_FALSE(saved);  // nothing on the board any more
    first.reset();

    auto second = Open();
    auto read = second->ReadSavedGame();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->difficulty, 1);
    EXPECT_EQ(read->play, TypePlay::AI);
    ASSERT_TRUE(second->Restore(*read));
    const auto& turns = dynamic_cast<const VersusComputerTurns&>(*second->Game().Input());
    EXPECT_EQ(turns.ComputerSymbol(), read->computerSymbol);
    EXPECT_TRUE(turns.IsHumanTurn());
    EXPECT_EQ(second->Marks().size(), read->moves.size());
    // The computer's own board holds the same marks: its answer goes to a free cell.
    for (const SavedMark& m : read->moves)
        EXPECT_NE(turns.Computer()->Board().Cell(m.cell.x, m.cell.y), kCaroEmpty);
    second->OnPointerReleased(FreeCell(*second));
    WaitForComputer(*second);
    EXPECT_EQ(second->Marks().size(), read->moves.size() + 2);
    // Undo takes back the exchange made after the restart and then the one before it.
    EXPECT_TRUE(second->Game().CanUndo());
}

TEST_F(TicTacToeSaveTest, ACampaignLevelInProgressResumesOnThatLevelWithItsBlockedCells) {
    auto first = Open();
    first->OnPlayCampaignLevel(1);
    first->OnPointerReleased(BoardCell(0, 0));
    WaitForComputer(*first);
    first->SaveProgress();
    const auto marks = first->Marks();
    first.reset();

    auto second = Open();
    auto read = second->ReadSavedGame();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->campaignLevel, 1);
    ASSERT_TRUE(second->Restore(*read));
    EXPECT_EQ(second->NumberCampaignPlay(), 1);
    EXPECT_EQ(second->Picker().Type(), TypeBoard::Line_4);
    EXPECT_EQ(second->Marks(), marks);
    EXPECT_EQ(second->Game().Input()->Core()->EntryAt({1, 1}), GridEntry::Lock);
    // Replay gives the level up afresh: the save goes.
    second->OnLevelReplay();
    EXPECT_FALSE(data.folder().Exists(TicTacToeSave::kFileName));
}

TEST_F(TicTacToeSaveTest, ADamagedOrImpossibleSaveIsRefusedWithAWarning) {
    auto save = [](TypeBoard board, bool vsComputer, int level, std::vector<SavedMark> moves,
                   TurnPlay computer = TurnPlay::X) {
        TicTacToeSave s;
        s.board = board;
        s.play = vsComputer ? TypePlay::AI : TypePlay::Player;
        s.difficulty = 2;
        s.campaignLevel = level;
        s.computerSymbol = computer;
        s.moves = std::move(moves);
        return s.ToJson();
    };
    const TurnPlay O = TurnPlay::O, X = TurnPlay::X;
    const std::string good = save(TypeBoard::Line_3, true, 0, {{{1, 1}, O}, {{0, 0}, X}});
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, 20), "not valid JSON"},
        {"no such board", replaced("Line_3", "Line_9"), "no board \"Line_9\""},
        {"strength 7", replaced("\"strength\":2", "\"strength\":7"), "\"strength\" out of range"},
        {"a mark off the board", save(TypeBoard::Line_3, false, 0, {{{3, 0}, O}}), "\"x\" out of range"},
        {"a third mark", replaced("\"mark\":\"X\"", "\"mark\":\"Z\""), "neither X nor O"},
        {"a cell twice", save(TypeBoard::Line_3, false, 0, {{{1, 1}, O}, {{1, 1}, X}}), "is taken"},
        {"one side twice", save(TypeBoard::Line_3, false, 0, {{{1, 1}, O}, {{0, 0}, O}}), "moves twice"},
        {"already won",
         save(TypeBoard::Line_3, false, 0, {{{0, 0}, O}, {{1, 0}, X}, {{0, 1}, O}, {{1, 1}, X}, {{0, 2}, O}}),
         "already over"},
        {"no marks", save(TypeBoard::Line_3, false, 0, {}), "\"moves\" has 0 entries"},
        {"a level that is not there", save(TypeBoard::Line_3, true, 7, {{{0, 0}, O}}),
         "level 7 is not there"},
        {"a level on another board", save(TypeBoard::Line_3, true, 1, {{{0, 0}, O}}), "on another board"},
        {"a level for two players", save(TypeBoard::Line_4, false, 1, {{{0, 0}, O}}), "second player"},
        {"a mark on a pre-placed cell", save(TypeBoard::Line_4, true, 1, {{{2, 2}, O}}), "(2, 2) is taken"},
        {"the computer opened a level", save(TypeBoard::Line_4, true, 1, {{{0, 0}, X}}), "computer opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDataFolder folder;
        ASSERT_TRUE(folder.folder().WriteAtomic(TicTacToeSave::kFileName, c.text));
        CapturingLogSink log;
        auto flow = Open();
        EXPECT_FALSE(flow->ReadSavedGame());
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("[TicTacToe] the saved game SaveFiles/tictactoe_game.json is damaged"));
        EXPECT_TRUE(log.Contains(c.why)) << log.Lines()[0];
        flow->SaveProgress();  // a fresh start panel writes nothing over it
        EXPECT_EQ(folder.folder().Read(TicTacToeSave::kFileName), c.text);
    }
    ScopedTempDataFolder again;  // the loop's folders are gone, and Current with them
    again.folder().WriteAtomic(TicTacToeSave::kFileName, good);
    EXPECT_TRUE(Open()->ReadSavedGame());
}

}  // namespace
}  // namespace qb::tictactoe
