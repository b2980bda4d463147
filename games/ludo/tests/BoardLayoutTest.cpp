#include <gtest/gtest.h>

#include <set>

#include "games/ludo/Board.h"
#include "games/ludo/BoardLayout.h"

namespace qb::ludo {
namespace {

TEST(BoardLayout, ClassicPathsRunOnceRoundIntoTheirOwnColumn) {
    const BoardLayout& layout = BoardLayout::Classic();
    ASSERT_EQ(layout.publicWaypoints.size(), 52u);
    std::set<int> finishes;
    for (TokenType type : kAllColours) {
        const auto path = layout.BuildPath(type);
        ASSERT_EQ(path.size(), 57u) << ColourName(type);
        EXPECT_EQ(path.front(), layout.Colour(type).startingPoint);
        EXPECT_EQ(path[50], layout.Colour(type).gateway);
        EXPECT_TRUE(layout.squares[static_cast<std::size_t>(path.front())].safe);
        EXPECT_EQ(std::set<int>(path.begin(), path.end()).size(), 57u) << "no square twice";
        finishes.insert(path.back());
        EXPECT_EQ(layout.Colour(type).homeBasePoints.size(), 4u);
    }
    EXPECT_EQ(finishes.size(), 4u);
    int safe = 0;
    for (const SquareDef& s : layout.squares) safe += s.safe;
    EXPECT_EQ(safe, 8);
}

TEST(BoardLayout, AnyLayoutBuiltByThePathRulePlays) {
    // A tiny track of six squares; Red starts at 4 and wraps past the end to its gateway 2.
    BoardLayout layout;
    for (int i = 0; i < 8; ++i) layout.squares.push_back({{float(i), 0}, false});
    layout.publicWaypoints = {0, 1, 2, 3, 4, 5};
    layout.colours[Index(TokenType::Red)] = {4, 2, {6, 7}, {{0, 1}}, {}};
    EXPECT_EQ(layout.BuildPath(TokenType::Red), (std::vector<int>{4, 5, 0, 1, 2, 6, 7}));
    // A gateway off the track or a start that is not on it gives no path.
    layout.colours[Index(TokenType::Red)].gateway = 7;
    EXPECT_TRUE(layout.BuildPath(TokenType::Red).empty());
    layout.colours[Index(TokenType::Red)] = {9, 2, {}, {}, {}};
    EXPECT_TRUE(layout.BuildPath(TokenType::Red).empty());

    Board board(BoardLayout::Classic());
    EXPECT_TRUE(board.Path(TokenType::Green).back()->finishPoint);
    EXPECT_FALSE(board.Path(TokenType::Green)[50]->finishPoint);
}

}  // namespace
}  // namespace qb::ludo
