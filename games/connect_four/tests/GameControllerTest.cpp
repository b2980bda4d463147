/*
 * Plays whole and partial games through the controller by feeding it fixed frames with a pointer
 * position and a press flag. The helpers carry a turn through its stages: wait until a piece is
 * held, press once, then run frames until the fall and the win check are over. Games against the
 * computer also draw on the shared random source, which those tests seed first. Frame counts
 * matter, because spawning, falling and checking are spread over Update calls.
 */
#include <gtest/gtest.h>

#include "games/connect_four/ColumnHeuristic.h"
#include "games/connect_four/GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qb::connect_four {
namespace {

constexpr float kFrame = 1.0f / 16.0f;  // exact in binary, so fall times are exact frame counts

// Threats score negative, so strengths are compared without their sign: -1110 and 1110 both give
// 1110. The smallest 64-bit value has no positive counterpart and must not be passed in.
std::int64_t Magnitude(std::int64_t v) {
    return v < 0 ? -v : v;
}

bool HasEvent(const GameController& c, GameEvent::Kind kind) {
    for (const GameEvent& e : c.events()) {
        if (e.kind == kind) return true;
    }
    return false;
}

// Runs frames with the pointer over `column` until a piece is held and nothing is running.
void WaitForHeldPiece(GameController& c, float x) {
    // A held piece alone is not enough to stop on, since the computer holds one too before it
    // drops. The limit of 1000 frames turns a stuck controller into a failed expectation instead
    // of a hang.
    for (int i = 0; i < 1000 && !c.gameOver() && (!c.heldPiece() || c.isDropping() || c.IsComputerTurn());
         ++i) {
        c.Update(kFrame, {x, false});
    }
}

// Returns at once if the press started no drop, as with a full column, so the caller can look at
// the refused state directly.
void RunUntilSettled(GameController& c, float x) {
    for (int i = 0; i < 1000 && (c.isDropping() || c.isCheckingForWinner()); ++i)
        c.Update(kFrame, {x, false});
}

// The human (or either player in a two-player game) drops into `column` and the turn finishes.
void Drop(GameController& c, int column) {
    const float x = static_cast<float>(column);
    // May run no frame at all, when a human piece is already held, so the release frame below
    // cannot be left to it.
    WaitForHeldPiece(c, x);
    c.Update(kFrame, {x, false});  // a frame between presses, as a real release gives
    c.Update(kFrame, {x, true});
    RunUntilSettled(c, x);
}

TEST(GameControllerTest, TwoPlayerTurnsAlternateWithTheirLabels) {
    GameController c;
    c.OnStartGame(false, 0);
    EXPECT_EQ(c.typePlay(), PlayType::Dual);
    EXPECT_EQ(c.turnLabel(), "Player 1");
    Drop(c, 3);
    EXPECT_EQ(c.field().Get(3, 5), Piece::Blue);
    EXPECT_FALSE(c.isPlayersTurn());
    EXPECT_EQ(c.turnLabel(), "Player 2");
    Drop(c, 3);
    // The second piece in the column rests on the first, one row higher and so one row number
    // lower.
    EXPECT_EQ(c.field().Get(3, 4), Piece::Red);
    EXPECT_EQ(c.turnLabel(), "Player 1");
}

TEST(GameControllerTest, HeldPieceFollowsThePointerAboveTheGrid) {
    GameController c;
    c.OnStartGame(false, 0);
    c.Update(kFrame, {2.3f, false});
    ASSERT_TRUE(c.heldPiece());
    EXPECT_EQ(c.heldPiece()->piece, Piece::Blue);
    c.Update(kFrame, {40.0f, false});
    // x = 40 is clamped to 6, the last of the seven columns; y = 1 is one unit above row 0, which
    // lies at y = 0.
    EXPECT_EQ(c.heldPiece()->position, (BoardPoint{6.0f, 1.0f}));
}

TEST(GameControllerTest, DropFallsWithThePartTimingAndLandsAFrameAfterArriving) {
    GameController c;
    c.OnStartGame(false, 0);
    c.Update(kFrame, {3, false});  // spawn
    c.Update(kFrame, {3, true});   // press: the field is written at once, the fall takes its first step
    EXPECT_TRUE(HasEvent(c, GameEvent::Kind::DropStarted));
    EXPECT_EQ(c.field().Get(3, 5), Piece::Blue);
    ASSERT_TRUE(c.fallingPiece());
    EXPECT_FALSE(c.heldPiece()->visible);
    // Distance 6 on six rows: speed 4 per second, a quarter of the way per frame of 1/16 s.
    EXPECT_FLOAT_EQ(c.fallingPiece()->position().y, 1.0f - 6.0f * 0.25f);
    // At 1.5 units per frame the piece goes from -0.5 to -2, -3.5 and -5 in these three frames,
    // and -5 is the bottom row.
    c.Update(kFrame, {3, false});
    c.Update(kFrame, {3, false});
    c.Update(kFrame, {3, false});
    EXPECT_EQ(c.fallingPiece()->position(), (BoardPoint{3, -5}));
    EXPECT_FALSE(HasEvent(c, GameEvent::Kind::PieceLanded));
    // Arrival is noticed one frame later: only now does the falling piece go away and the win
    // check begin.
    c.Update(kFrame, {3, false});
    EXPECT_TRUE(HasEvent(c, GameEvent::Kind::PieceLanded));
    EXPECT_FALSE(c.fallingPiece());
    EXPECT_FALSE(c.heldPiece());
    EXPECT_TRUE(c.isCheckingForWinner());
}

TEST(GameControllerTest, HalfwayPointerDropsIntoTheEvenColumn) {
    // Both values are exact in binary, so the tie rule decides and not a float error: 2.5 goes
    // down to 2 and 3.5 goes up to 4.
    for (const auto& [x, column] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}}) {
        GameController c;
        c.OnStartGame(false, 0);
        Drop(c, 0);
        WaitForHeldPiece(c, x);
        c.Update(kFrame, {x, true});
        EXPECT_EQ(c.fallingPiece()->column(), column) << x;
    }
}

TEST(GameControllerTest, WinCheckTakesAFramePerMoverPieceAndPerColumn) {
    GameController c;
    c.OnStartGame(false, 0);
    c.Update(kFrame, {0, false});
    c.Update(kFrame, {0, true});
    // isDropping stays set through the win check, so this loop covers the rest of the fall and the
    // check, and counts just the frames that end with the check running.
    int checkingFrames = 0;
    for (int i = 0; i < 100 && c.isDropping(); ++i) {
        c.Update(kFrame, {0, false});
        if (c.isCheckingForWinner()) ++checkingFrames;
    }
    EXPECT_EQ(checkingFrames, 1 + 7);  // one Blue piece, seven columns
    EXPECT_EQ(c.turnLabel(), "Player 2");
}

TEST(GameControllerTest, FullColumnDropsNothingAndThePieceStaysHeld) {
    GameController c;
    c.OnStartGame(false, 0);
    for (int i = 0; i < 6; ++i) Drop(c, 0);  // alternating colours: no line
    ASSERT_TRUE(c.field().IsColumnFull(0));
    const std::string label = c.turnLabel();
    WaitForHeldPiece(c, 0);
    c.Update(kFrame, {0, true});
    EXPECT_TRUE(HasEvent(c, GameEvent::Kind::ColumnFull));
    EXPECT_FALSE(c.isDropping());
    EXPECT_FALSE(c.fallingPiece());
    ASSERT_TRUE(c.heldPiece());
    EXPECT_TRUE(c.heldPiece()->visible);
    // A refused press must not use up the turn; after six drops it is Player 1's turn again, and
    // it stays so.
    EXPECT_EQ(c.turnLabel(), label);
    EXPECT_EQ(c.field().CountOf(Piece::Empty), 42 - 6);
    // The same piece can still go elsewhere.
    Drop(c, 1);
    EXPECT_EQ(c.field().Get(1, 5), Piece::Blue);
}

TEST(GameControllerTest, HoldingThePressDoesNotDropTwice) {
    GameController c;
    c.OnStartGame(false, 0);
    c.Update(kFrame, {0, false});
    c.Update(kFrame, {0, true});
    EXPECT_TRUE(c.mouseButtonPressed());
    c.Update(kFrame, {0, true});  // a press reported again while the drop runs starts nothing
    EXPECT_FALSE(c.mouseButtonPressed());
    RunUntilSettled(c, 0);
    // Both kinds are counted, since a stray second drop could have been written for either player.
    EXPECT_EQ(c.field().CountOf(Piece::Blue) + c.field().CountOf(Piece::Red), 1);
}

TEST(GameControllerTest, FourInAColumnWinsForPlayerOne) {
    GameController c;
    c.OnStartGame(false, 0);
    // Blue stacks three in column 0 and Red three in column 1, so Blue's next drop completes four
    // before Red can.
    for (int column : {0, 1, 0, 1, 0, 1}) Drop(c, column);
    EXPECT_FALSE(c.gameOver());
    Drop(c, 0);
    EXPECT_TRUE(c.gameOver());
    // One line only: the upper three Blue pieces also start upward tests, but these run into empty
    // cells or the top before reaching four.
    ASSERT_EQ(c.winningLines().size(), 1u);
    // Vertical runs are walked towards row 0, so the first cell is the bottom one.
    EXPECT_EQ(c.winningLines()[0].cells.front(), (CellIndex{0, 5}));
    const auto dialog = c.TakeEndDialogRequest();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->typeShow, EnumDialogEndTypeShow::Text);
    EXPECT_EQ(dialog->endState, EnumDialogEndState::WinReplay);
    EXPECT_EQ(dialog->txtShow, std::vector<std::string>{"Player 1 Wins"});
    EXPECT_EQ(dialog->title, "PLAYER 1 WINS");
    // The moves are the winner's own: seven pieces were dropped, four of them Blue.
    EXPECT_EQ(dialog->line, "Player 1 lined up four in 4 moves");
    EXPECT_FALSE(c.TakeEndDialogRequest());  // once
    // Nothing moves after the end.
    c.Update(kFrame, {3, true});
    EXPECT_FALSE(c.heldPiece());
}

TEST(GameControllerTest, PlayerTwoWinText) {
    GameController c;
    c.OnStartGame(false, 0);
    // Blue's seventh move goes to column 6 instead of closing column 0, which leaves Red the turn
    // to complete column 1.
    for (int column : {0, 1, 0, 1, 0, 1, 6}) Drop(c, column);
    Drop(c, 1);
    ASSERT_TRUE(c.gameOver());
    EXPECT_EQ(c.endDialog()->txtShow, std::vector<std::string>{"Player 2 Wins"});
    EXPECT_EQ(c.endDialog()->title, "PLAYER 2 WINS");
    EXPECT_EQ(c.endDialog()->endState, EnumDialogEndState::WinReplay);
}

TEST(GameControllerTest, LastEmptyCellWithoutALineIsADraw) {
    ConnectFourSettings settings;
    settings.numRows = 1;
    settings.numColumns = 3;
    settings.numPiecesToWin = 3;
    GameController c(settings);
    c.OnStartGame(false, 0);
    Drop(c, 0);
    Drop(c, 1);
    // Two of the three cells are filled with different colours; a draw needs the last cell filled
    // as well.
    EXPECT_FALSE(c.gameOver());
    Drop(c, 2);
    ASSERT_TRUE(c.gameOver());
    EXPECT_EQ(c.endDialog()->endState, EnumDialogEndState::Draw);
    EXPECT_EQ(c.endDialog()->txtShow, std::vector<std::string>{"Draw"});
    EXPECT_EQ(c.endDialog()->title, "");  // the dialog's own "DRAW", once
    EXPECT_EQ(c.endDialog()->line, "The board is full, no four in a row");
    EXPECT_TRUE(c.winningLines().empty());
}

TEST(GameControllerTest, DiagonalsCountOnlyWhenAllowed) {
    // Blue builds the up-right diagonal 0..3 on the bottom four rows; Red answers elsewhere.
    const std::vector<int> moves = {0, 1, 1, 2, 2, 3, 2, 3, 3, 6, 3};
    // Blue's diagonal is (0,5), (1,4), (2,3), (3,2), finished by the last move. Red's answer in
    // column 6 matters: Red already has columns 1 to 3 of the bottom row, and a piece in column 4
    // would win for Red first.
    for (bool diagonals : {true, false}) {
        ConnectFourSettings settings;
        settings.allowDiagonally = diagonals;
        GameController c(settings);
        c.OnStartGame(false, 0);
        for (int column : moves) Drop(c, column);
        // Without diagonals Blue has no straight four among its six pieces, so the same moves
        // leave the game open.
        EXPECT_EQ(c.gameOver(), diagonals);
    }
}

TEST(GameControllerTest, PiecesToWinIsClampedToTheLargerDimension) {
    ConnectFourSettings settings;
    settings.numRows = 2;
    settings.numColumns = 3;
    settings.numPiecesToWin = 10;
    GameController c(settings);
    c.OnStartGame(false, 0);
    // The larger of 2 and 3 is the limit, so a line still fits along one dimension though not
    // along the other.
    EXPECT_EQ(c.settings().numPiecesToWin, 3);
}

TEST(GameControllerTest, UnusableSettingsFallBackToTheDefaultsWithAWarning) {
    // Has to exist before the controller, since the warnings are counted right after construction.
    // The three bad values below give one each; the column count is not touched and keeps its
    // default.
    CapturingLogSink log;
    ConnectFourSettings settings;
    settings.numRows = 0;
    settings.numPiecesToWin = -2;
    settings.dropTime = 0;
    GameController c(settings);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(c.field().numRows(), 6);
    EXPECT_EQ(c.field().numColumns(), 7);
    EXPECT_EQ(c.settings().numPiecesToWin, 4);
    EXPECT_FLOAT_EQ(c.settings().dropTime, 4.0f);
}

TEST(GameControllerTest, ComputerGameStartsOnAFairCoinAndUsesTheDifficulty) {
    Random::Seed(99);
    int humanFirst = 0;
    for (int i = 0; i < 400; ++i) {
        GameController c;
        c.OnStartGame(true, 2);
        EXPECT_EQ(c.aiType(), AIType::hard);
        EXPECT_EQ(c.turnLabel(), c.isPlayersTurn() ? "Your Turn" : "Computer's Turn");
        humanFirst += c.isPlayersTurn() ? 1 : 0;
    }
    // For 400 fair tosses the standard deviation is 10 games or 0.025, so 0.08 allows a little
    // over three of them.
    EXPECT_NEAR(humanFirst / 400.0, 0.5, 0.08);

    GameController c;
    c.OnStartGame(true, 1);
    c.OnStartGame(true, 5);  // out of range: unchanged
    EXPECT_EQ(c.aiType(), AIType::medium);
}

TEST(GameControllerTest, ComputerSpawnsThenDropsOnTheNextFrame) {
    Random::Seed(1);
    GameController c;
    // Who begins is tossed at each start, so the game is restarted until the computer has the
    // first turn.
    do {
        c.OnStartGame(true, 2);
    } while (c.isPlayersTurn());
    c.Update(kFrame, {0, true});  // the pointer is ignored on the computer's turn
    ASSERT_TRUE(c.heldPiece());
    EXPECT_EQ(c.heldPiece()->piece, Piece::Red);
    EXPECT_FALSE(c.isDropping());
    // No press is given here: the computer's drop starts by itself on the frame after its piece
    // appeared.
    c.Update(kFrame, {0, false});
    EXPECT_TRUE(c.isDropping());
    RunUntilSettled(c, 0);
    EXPECT_EQ(c.field().CountOf(Piece::Red), 1);
    EXPECT_EQ(c.turnLabel(), "Your Turn");
}

TEST(GameControllerTest, GameAgainstTheComputerPlaysToItsEnd) {
    Random::Seed(2024);
    for (int difficulty : {0, 1, 2}) {
        GameController c;
        c.OnStartGame(true, difficulty);
        int turns = 0;
        // Counts passes of the loop, not turns: a computer turn uses one pass per frame, a human
        // turn one pass in all. The limit only keeps an endless game from hanging the test.
        while (!c.gameOver() && turns++ < 10000) {
            if (c.IsComputerTurn()) {
                c.Update(kFrame, {0, false});
                continue;
            }
            // Picking from the open columns means the human's press is not refused for a full
            // column. The list cannot be empty here, because a full field would already have ended
            // the game.
            const std::vector<int> moves = c.GetPossibleMoves();
            Drop(c, moves[static_cast<size_t>(Random::Range(0, static_cast<int>(moves.size())))]);
        }
        ASSERT_TRUE(c.gameOver());
        const auto dialog = c.TakeEndDialogRequest();
        ASSERT_TRUE(dialog);
        ASSERT_EQ(dialog->txtShow.size(), 1u);
        const std::string& text = dialog->txtShow[0];
        // Against the computer the dialog's own "YOU WIN!" or "GAME OVER" stands; the line says who.
        EXPECT_EQ(dialog->title, "");
        if (text == "You Win") {
            EXPECT_EQ(dialog->endState, EnumDialogEndState::WinReplay);
            // rfind from position 0 compares the beginning only, as the number of moves that
            // follows differs from game to game.
            EXPECT_EQ(dialog->line.rfind("You lined up four in ", 0), 0u) << dialog->line;
        } else if (text == "You Lose") {
            EXPECT_EQ(dialog->endState, EnumDialogEndState::Lose);
            EXPECT_EQ(dialog->line.rfind("The Computer lined up four in ", 0), 0u) << dialog->line;
        } else {
            EXPECT_EQ(text, "Draw");
            EXPECT_EQ(dialog->endState, EnumDialogEndState::Draw);
        }
    }
}

TEST(GameControllerTest, HardComputerAlwaysTakesAColumnOfTheLargestMagnitude) {
    Random::Seed(4);
    GameController c;
    c.OnStartGame(true, 2);
    int checked = 0;
    for (int frame = 0; frame < 10000 && !c.gameOver(); ++frame) {
        if (!c.IsComputerTurn()) {
            const std::vector<int> moves = c.GetPossibleMoves();
            Drop(c, moves[static_cast<size_t>(Random::Range(0, static_cast<int>(moves.size())))]);
            continue;
        }
        // The computer picks its column when its piece appears, so scores are taken only just
        // before that frame. isDropping also skips the frames of the win check, when no piece is
        // held but the turn is not over.
        if (c.heldPiece() || c.isDropping()) {
            c.Update(kFrame, {0, false});
            continue;
        }
        std::int64_t best = 0;
        for (int column : c.GetPossibleMoves()) {
            // Blocking counts as much as winning: a column at -1110 beats one at 110.
            best = std::max(best, Magnitude(ColumnHeuristic::ColumnScore(c.field(), column, Piece::Red)));
        }
        c.Update(kFrame, {0, false});
        ASSERT_TRUE(c.heldPiece());
        // The choice is read back from where the piece is held, before it falls.
        const int chosen = BoardCamera::ColumnForBoardX(c.heldPiece()->position.x, 7);
        EXPECT_FALSE(c.field().IsColumnFull(chosen));
        // The field has not changed since best was computed, as the piece is held and not yet
        // dropped. Comparing magnitudes and not columns lets a tie go to whichever column was
        // drawn.
        EXPECT_EQ(Magnitude(ColumnHeuristic::ColumnScore(c.field(), chosen, Piece::Red)), best);
        ++checked;
    }
    // Keeps the test from passing without having looked at enough computer turns.
    EXPECT_GT(checked, 3);
}

TEST(GameControllerTest, NothingMovesWhileLoading) {
    GameController c;
    // No game has been started, so even a press must not bring up a piece.
    c.Update(kFrame, {0, true});  // before any game: the menu is up
    EXPECT_FALSE(c.heldPiece());
    c.OnStartGame(false, 0);
    c.Update(kFrame, {0, false});
    c.Update(kFrame, {0, true});
    ASSERT_TRUE(c.fallingPiece());
    const float y = c.fallingPiece()->position().y;
    c.SetLoading(true);
    c.Update(kFrame, {0, false});
    // The fall is paused, not dropped: the piece is still there at the same height.
    EXPECT_FLOAT_EQ(c.fallingPiece()->position().y, y);
}

TEST(GameControllerTest, RestartDuringADropDiscardsTheOldDrop) {
    GameController c;
    c.OnStartGame(false, 0);
    c.Update(kFrame, {0, false});
    c.Update(kFrame, {0, true});
    ASSERT_TRUE(c.fallingPiece());
    c.OnStartGame(false, 0);
    EXPECT_FALSE(c.fallingPiece());
    EXPECT_FALSE(c.heldPiece());
    EXPECT_FALSE(c.isDropping());
    // Fifty frames are over 3 s, while the old fall needed four frames, so anything left of it
    // would have shown up by now. No press is given, so the new game's held piece stays up and all
    // 42 cells remain empty.
    for (int i = 0; i < 50; ++i) c.Update(kFrame, {0, false});
    EXPECT_EQ(c.field().CountOf(Piece::Empty), 42);
    EXPECT_TRUE(c.isPlayersTurn());
}

}  // namespace
}  // namespace qb::connect_four
