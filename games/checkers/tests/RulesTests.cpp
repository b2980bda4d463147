/*
 * Puts pieces on a board without playing a game and checks the rules one by one: the opening
 * layout, capturing and ordinary steps, promotion and occupied squares. The usual path is that
 * MakeBoard places the listed pieces, Tiles() finds one by its square, and the checker, the
 * validator or the promotion object is asked about it. One table of positions feeds a
 * parameterized test that compares whole target lists, so their order matters as much as their
 * content. Squares are given as column, then row, with White starting on the low rows and moving
 * up.
 */
#include <gtest/gtest.h>

#include "games/checkers/PawnsGenerator.h"
#include "games/checkers/tests/CheckersTestSupport.h"

namespace qb::checkers {
namespace {

using namespace test;
using Targets = std::vector<TileIndex>;

TEST(CheckersOpening, EightByEightHasTwelveMenEachOnTheDarkSquaresOfTheirCamp) {
    auto board = MakeBoard(8, PawnsGenerator::Placements(8, 3));
    for (PawnColor color : {PawnColor::White, PawnColor::Black}) {
        ASSERT_EQ(board->Tiles().Pawns(color).size(), 12u);
        for (const IPawnProperties* pawn : board->Tiles().Pawns(color)) {
            const TileIndex at = pawn->GetTileIndex();
            // Dark squares are those where column plus row is even, which makes the corner (0, 0)
            // dark.
            EXPECT_EQ((at.Column + at.Row) % 2, 0) << at;
            EXPECT_FALSE(pawn->IsKing());
            // Three rows each on a board of 8 put White on rows 0 to 2 and Black on rows 5 to 7,
            // with rows 3 and 4 left empty.
            if (color == PawnColor::White)
                EXPECT_LE(at.Row, 2) << at;
            else
                EXPECT_GE(at.Row, 5) << at;
        }
    }
}

TEST(CheckersOpening, EachSideStartsWithHalfTheSquaresOfItsRows) {
    struct Case {
        int size, rows, count;
    };
    // Where the rows cover an odd number of squares, the half is rounded up: 7 x 3 has 21 squares
    // and gives 11 men, 9 x 1 gives 5.
    for (Case c :
         {Case{8, 3, 12}, Case{10, 4, 20}, Case{12, 5, 30}, Case{7, 3, 11}, Case{6, 2, 6}, Case{9, 1, 5}}) {
        const auto placements = PawnsGenerator::Placements(c.size, c.rows);
        const auto whites = std::count_if(placements.begin(), placements.end(),
                                          [](const PawnPlacement& p) { return p.color == PawnColor::White; });
        EXPECT_EQ(PawnsGenerator::StartingPawnCount(c.size, c.rows), c.count) << c.size << "x" << c.rows;
        EXPECT_EQ(whites, c.count) << c.size << "x" << c.rows;
        EXPECT_EQ(static_cast<long>(placements.size()) - whites, c.count) << c.size << "x" << c.rows;
    }
}

struct TargetCase {
    const char* name;
    int size;
    std::vector<PawnPlacement> pawns;  // the first is the piece under test
    // Landing squares, not the squares of the captured pieces: a man on (2, 2) that takes (3, 3)
    // lists (4, 4).
    Targets captures;
    // The diagonal on which column and row grow together comes first, then the other one, each by
    // rising row. A king on (6, 6) thus lists (3, 3) to (5, 5), (7, 7), then (7, 5) and (5, 7).
    Targets moves;
};

class CheckersTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(CheckersTargets, ListsEachDiagonalInRowOrder) {
    const TargetCase& c = GetParam();
    auto board = MakeBoard(c.size, c.pawns);
    IPawnProperties& pawn = *board->Tiles().GetPawn(c.pawns.front().tile);
    EXPECT_EQ(board->Checker().GetPawnCapturingMoves(pawn), c.captures);
    // Ordinary steps are listed even if the piece could capture, as for the king on (0, 0) facing
    // (4, 4). A caller has to apply the duty to capture itself.
    EXPECT_EQ(board->Checker().GetPawnNoncapturingMoves(pawn), c.moves);
    // The yes-or-no questions must agree with the lists, whichever way they are worked out.
    EXPECT_EQ(board->Checker().PawnHasCapturingMove(pawn), !c.captures.empty());
    EXPECT_EQ(board->Checker().PawnHasAnyMove(pawn), !c.captures.empty() || !c.moves.empty());
}

// The lambda at the end turns each case's name into the test name, so GoogleTest needs the names
// to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rules, CheckersTargets,
    ::testing::Values(
        TargetCase{"ManCapturesBothForward", 8, {W(2, 2), B(3, 3), B(1, 3)}, {{4, 4}, {0, 4}}, {}},
        TargetCase{
            "ManAlsoCapturesBackward", 8, {W(2, 2), B(3, 3), B(1, 3), B(3, 1)}, {{4, 4}, {4, 0}, {0, 4}}, {}},
        TargetCase{"WhiteManStepsForwardOnly", 8, {W(2, 2)}, {}, {{3, 3}, {1, 3}}},
        TargetCase{"BlackManStepsForwardOnly", 8, {B(2, 2)}, {}, {{1, 1}, {3, 1}}},
        TargetCase{"OwnPieceIsNeverCaptured", 8, {W(2, 2), W(3, 3)}, {}, {{1, 3}}},
        TargetCase{"ManCannotLandOnAPiece", 8, {W(2, 2), B(3, 3), B(4, 4)}, {}, {{1, 3}}},
        TargetCase{"KingMovesAlongTheFreeDiagonal",
                   8,
                   {WK(0, 0)},
                   {},
                   {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
        TargetCase{
            "KingLandsDirectlyBehindTheCapture", 8, {WK(0, 0), B(4, 4)}, {{5, 5}}, {{1, 1}, {2, 2}, {3, 3}}},
        TargetCase{"TwoPiecesInARowBlockTheKing", 8, {WK(0, 0), B(3, 3), B(4, 4)}, {}, {{1, 1}, {2, 2}}},
        TargetCase{"KingCapturesBackwardFromAfar",
                   8,
                   {BK(6, 6), W(2, 2)},
                   {{1, 1}},
                   {{3, 3}, {4, 4}, {5, 5}, {7, 7}, {7, 5}, {5, 7}}},
        TargetCase{"KingOnTwelveByTwelve",
                   12,
                   {WK(0, 0), B(9, 9)},
                   {{10, 10}},
                   {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckersValidator, RemembersTheCapturedPieceAndRefusesOtherSteps) {
    auto board = MakeBoard(8, {WK(0, 0), B(4, 4)});
    IPawnProperties& king = *board->Tiles().GetPawn({0, 0});
    PawnMoveValidator& validator = board->Validator();
    // A king has to land directly behind the piece it takes, so (6, 6) is one square too far. The
    // three steps after it fail for other reasons: no movement, no diagonal, and a target off the
    // board.
    EXPECT_FALSE(validator.IsCapturingMove(king, {6, 6}));
    EXPECT_FALSE(validator.IsValidMove(king, {0, 0}));
    EXPECT_FALSE(validator.IsValidMove(king, {0, 2}));
    EXPECT_FALSE(validator.IsValidMove(king, {9, 9}));
    // A successful check also stores the piece that would be taken, and GetPawnToCapture returns
    // it. The later check of another capture replaces it, so it must be read before asking again.
    ASSERT_TRUE(validator.IsCapturingMove(king, {5, 5}));
    EXPECT_EQ(validator.GetPawnToCapture(), board->Tiles().GetPawn({4, 4}));
}

TEST(CheckersRules, AnInactivePieceNeitherBlocksNorCanBeCaptured) {
    auto board = MakeBoard(8, {WK(0, 0), B(4, 4), W(7, 1)});
    board->Tiles().GetPawn({4, 4})->SetActive(false);
    IPawnProperties& king = *board->Tiles().GetPawn({0, 0});
    EXPECT_TRUE(board->Checker().GetPawnCapturingMoves(king).empty());
    // The king slides through (4, 4) to the corner (7, 7), seven squares in all, although the
    // inactive piece was placed in its way.
    EXPECT_EQ(board->Checker().GetPawnNoncapturingMoves(king).size(), 7u);
    EXPECT_FALSE(board->Checker().PawnsHaveCapturingMove(PawnColor::White));
}

TEST(CheckersRules, ASideMustCaptureWhenAnyOfItsPiecesCan) {
    // The first white piece listed cannot capture, but the one on (2, 2) can, by landing on (4,
    // 4). An answer taken from the first piece alone would be wrong.
    auto board = MakeBoard(8, {W(6, 2), W(2, 2), W(1, 1), B(3, 3)});
    EXPECT_TRUE(board->Checker().PawnsHaveCapturingMove(PawnColor::White));
    EXPECT_FALSE(board->Checker().PawnsHaveCapturingMove(PawnColor::Black));  // (1, 1) is taken
}

TEST(CheckersPromotion, CrownsAManOnTheFarRowOnly) {
    // Each colour has one man on its far row and one a row short of it; on a board of 10 the far
    // rows are 9 and 0.
    auto board = MakeBoard(10, {W(1, 9), W(2, 8), B(2, 0), B(1, 1)});
    const PromotionChecker& promotion = board->Promotion();
    for (TileIndex at : {TileIndex{1, 9}, TileIndex{2, 8}, TileIndex{2, 0}, TileIndex{1, 1}}) {
        IPawnProperties& pawn = *board->Tiles().GetPawn(at);
        promotion.CheckPromotion(pawn);
        EXPECT_EQ(pawn.IsKing(), at.Row == promotion.GetPromotionRow(pawn)) << at;
    }
    // The loop compares with GetPromotionRow itself, so the rows are also pinned to plain numbers
    // here.
    EXPECT_EQ(promotion.GetPromotionRow(*board->Tiles().GetPawn({1, 9})), 9);
    EXPECT_EQ(promotion.GetPromotionRow(*board->Tiles().GetPawn({2, 0})), 0);
}

TEST(CheckersBoard, RefusesASecondPieceOnASquare) {
    // The first piece keeps the square. The second one on it and the one outside the board are
    // both dropped without stopping the setup.
    auto board = MakeBoard(8, {W(0, 0), B(0, 0), B(9, 9)});
    EXPECT_EQ(board->Tiles().Pawns(PawnColor::White).size(), 1u);
    EXPECT_TRUE(board->Tiles().Pawns(PawnColor::Black).empty());
}

}  // namespace
}  // namespace qb::checkers
