#include <gtest/gtest.h>

#include "games/g2048/BoardSetup.h"
#include "games/g2048/TileBoard.h"
#include "games/g2048/tests/BoardText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qb::g2048 {
namespace {

using test::Numbers;
using test::SetUpBoard;
using Rows = std::vector<std::vector<int>>;

struct MergeCase {
    const char* name;
    Rows before;
    SwipeDirection swipe;
    Rows after;
    int points;
};

class TileBoardMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(TileBoardMergeTest, SlidesAndMergesOncePerTile) {
    const MergeCase& c = GetParam();
    TileBoard board(static_cast<int>(c.before[0].size()), static_cast<int>(c.before.size()),
                    BoardSetup::ClassicTileStates());
    int points = 0;
    board.onScore = [&](int p) { points += p; };
    SetUpBoard(board, c.before);
    EXPECT_TRUE(board.Swipe(c.swipe));
    EXPECT_EQ(Numbers(board), c.after);
    EXPECT_EQ(points, c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TileBoardMergeTest,
    ::testing::Values(
        MergeCase{"FourTwosLeft", {{2, 2, 2, 2}}, SwipeDirection::Left, {{4, 4, 0, 0}}, 8},
        MergeCase{"TwoTwoFourLeft", {{2, 2, 4, 0}}, SwipeDirection::Left, {{4, 4, 0, 0}}, 4},
        MergeCase{"TwoTwoFourRight", {{2, 2, 4, 0}}, SwipeDirection::Right, {{0, 0, 4, 4}}, 4},
        MergeCase{"TwoTwoFourRightFullRow", {{2, 2, 4}}, SwipeDirection::Right, {{0, 4, 4}}, 4},
        MergeCase{"GapsClose", {{0, 2, 0, 2}}, SwipeDirection::Left, {{4, 0, 0, 0}}, 4},
        MergeCase{"EdgeTileFirstRight", {{2, 2, 2, 0}}, SwipeDirection::Right, {{0, 0, 2, 4}}, 4},
        MergeCase{"Up", {{0, 2}, {2, 0}, {2, 2}}, SwipeDirection::Up, {{4, 4}, {0, 0}, {0, 0}}, 8},
        MergeCase{"Down", {{4, 2}, {4, 0}, {8, 2}}, SwipeDirection::Down, {{0, 0}, {8, 0}, {8, 4}}, 12},
        MergeCase{
            "LastStateMergesIntoItself", {{131072, 131072}}, SwipeDirection::Left, {{131072, 0}}, 131072}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TileBoardTest, SwipeThatChangesNothingAddsNoTileAndDoesNotWait) {
    TileBoard board(4, 4, BoardSetup::ClassicTileStates());
    SetUpBoard(board, {{2, 4, 0, 0}, {8, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    EXPECT_FALSE(board.Swipe(SwipeDirection::Left));
    EXPECT_FALSE(board.waiting());
    board.Update(1.0f);
    EXPECT_EQ(board.tiles().size(), 3u);
    EXPECT_TRUE(board.TakeEvents().empty());
}

TEST(TileBoardTest, ChangedSwipeSettlesForATenthOfASecondThenSpawnsOneTile) {
    Random::Seed(8);
    TileBoard board(4, 4, BoardSetup::ClassicTileStates());
    SetUpBoard(board, {{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 4}});
    ASSERT_TRUE(board.Swipe(SwipeDirection::Left));
    EXPECT_TRUE(board.waiting());
    EXPECT_FALSE(board.Swipe(SwipeDirection::Right));  // input ignored while settling
    EXPECT_TRUE(board.grid().cells()[0].tile->locked);
    board.Update(0.05f);
    EXPECT_TRUE(board.waiting());
    EXPECT_EQ(board.tiles().size(), 2u);
    board.Update(0.05f);
    EXPECT_FALSE(board.waiting());
    EXPECT_EQ(board.tiles().size(), 3u);
    for (const auto& tile : board.tiles()) {
        EXPECT_FALSE(tile->locked);
        EXPECT_EQ(tile->number() == 2, tile->id() > 3);  // the newcomer has the first value
    }
}

TEST(TileBoardTest, GlidesAndEventsDescribeTheSwipe) {
    TileBoard board(4, 1, BoardSetup::ClassicTileStates());
    SetUpBoard(board, {{0, 2, 4, 4}});
    board.Swipe(SwipeDirection::Left);
    const auto events = board.TakeEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, TileEvent::Kind::Moved);
    EXPECT_EQ(events[0].from, (Vector2Int{1, 0}));
    EXPECT_EQ(events[0].to, (Vector2Int{0, 0}));
    EXPECT_EQ(events[1].kind, TileEvent::Kind::Moved);
    EXPECT_EQ(events[1].to, (Vector2Int{1, 0}));
    EXPECT_EQ(events[2].kind, TileEvent::Kind::Merged);
    EXPECT_EQ(events[2].from, (Vector2Int{3, 0}));
    EXPECT_EQ(events[2].to, (Vector2Int{1, 0}));
    EXPECT_EQ(events[2].intoTileId, events[1].tileId);
    EXPECT_EQ(events[2].number, 8);

    ASSERT_EQ(board.mergingTiles().size(), 1u);
    const Tile& mover = *board.grid().cells()[0].tile;
    board.Update(0.05f);
    EXPECT_NEAR(mover.position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(board.mergingTiles()[0]->position().x, 2.0f, 1e-5f);
    board.Update(0.05f);
    EXPECT_EQ(mover.position(), (Vector2{0, 0}));
    EXPECT_TRUE(board.mergingTiles().empty());
    const auto later = board.TakeEvents();
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].kind, TileEvent::Kind::Removed);
    EXPECT_EQ(later[1].kind, TileEvent::Kind::Spawned);
}

TEST(TileBoardTest, FullGridIsOverOnlyWithoutAMergeablePair) {
    TileBoard board(4, 4, BoardSetup::ClassicTileStates());
    const Rows stuck = {{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}};
    SetUpBoard(board, stuck);
    EXPECT_TRUE(board.CheckForGameOver());
    Rows onePair = stuck;
    onePair[3][3] = 4;  // equal to its left neighbour
    SetUpBoard(board, onePair);
    EXPECT_FALSE(board.CheckForGameOver());
    SetUpBoard(board, {{2, 4}, {0, 2}});
    EXPECT_FALSE(board.CheckForGameOver());  // an empty cell
}

TEST(TileBoardTest, NonSquareGridMovesAlongBothAxes) {
    TileBoard board(3, 2, BoardSetup::ClassicTileStates());
    EXPECT_EQ(board.grid().width(), 3);
    EXPECT_EQ(board.grid().height(), 2);
    EXPECT_EQ(board.grid().cells()[4].coordinates, (Vector2Int{1, 1}));
    EXPECT_EQ(board.grid().GetCell(3, 0), nullptr);
    EXPECT_EQ(board.grid().GetCell(0, 2), nullptr);
    SetUpBoard(board, {{2, 0, 2}, {0, 0, 0}});
    ASSERT_TRUE(board.Swipe(SwipeDirection::Down));
    EXPECT_EQ(Numbers(board), (Rows{{0, 0, 0}, {2, 0, 2}}));
    board.Update(0.1f);
    SetUpBoard(board, {{0, 0, 0}, {2, 0, 2}});
    ASSERT_TRUE(board.Swipe(SwipeDirection::Right));
    EXPECT_EQ(Numbers(board), (Rows{{0, 0, 0}, {0, 0, 4}}));
}

TEST(TileBoardTest, RandomEmptyCellWalksForwardsFromARandomStart) {
    TileBoard board(4, 1, BoardSetup::ClassicTileStates());
    SetUpBoard(board, {{0, 2, 2, 0}});
    Random::Seed(21);
    int last = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        TileCell* cell = board.grid().GetRandomEmptyCell();
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->empty());
        if (cell->coordinates.x == 3) ++last;
    }
    // Starts on 1, 2 and 3 all walk to cell 3.
    EXPECT_NEAR(last / static_cast<double>(draws), 0.75, 0.03);
    SetUpBoard(board, {{2, 4, 2, 4}});
    EXPECT_EQ(board.grid().GetRandomEmptyCell(), nullptr);
    EXPECT_EQ(board.CreateTile(), nullptr);
}

TEST(TileBoardTest, TouchTravelOfFiftyPixelsSwipes) {
    TileBoard board(4, 1, BoardSetup::ClassicTileStates());
    SetUpBoard(board, {{2, 0, 0, 0}});
    board.OnTouchBegan({100, 100});
    board.OnTouchMoved({149, 100});
    EXPECT_FALSE(board.waiting());
    board.OnTouchMoved({150, 100});
    EXPECT_TRUE(board.waiting());
    EXPECT_EQ(Numbers(board), (Rows{{0, 0, 0, 2}}));
}

TEST(TileBoardTest, TouchStartedWhileSettlingIsMeasuredFromItsOwnStart) {
    TileBoard board(4, 1, BoardSetup::ClassicTileStates());
    SetUpBoard(board, {{0, 0, 2, 0}});
    board.OnTouchBegan({100, 500});
    board.OnTouchMoved({40, 500});
    ASSERT_TRUE(board.waiting());
    board.OnTouchBegan({900, 500});  // a new touch, far to the right of the first one's start
    board.Update(0.1f);
    board.OnTouchMoved({840, 500});  // 60 pixels to the left of its own start
    EXPECT_TRUE(board.waiting());
    EXPECT_TRUE(board.grid().cells()[0].occupied());  // a swipe to the right would have emptied it
}

TEST(TileBoardTest, ClearBoardDropsAPendingSettle) {
    TileBoard board(4, 4, BoardSetup::ClassicTileStates());
    SetUpBoard(board, {{0, 2, 0, 0}});
    ASSERT_TRUE(board.Swipe(SwipeDirection::Left));
    board.ClearBoard();
    board.Update(0.2f);
    EXPECT_TRUE(board.tiles().empty());
    EXPECT_FALSE(board.waiting());
}

TEST(TileBoardTest, EmptyStateListFallsBackToTheClassicStates) {
    CapturingLogSink log;
    TileBoard board(4, 4, {});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(board.tileStates().size(), BoardSetup::ClassicTileStates().size());
    EXPECT_EQ(board.IndexOf(TileState{3, {}, {}}), -1);
}

}  // namespace
}  // namespace qb::g2048
