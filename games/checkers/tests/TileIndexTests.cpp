/*
 * Checks TileIndex as a value that can be added, compared, hashed and printed, and then the ring
 * of border pieces that surrounds the board.
 */
#include <gtest/gtest.h>

#include <optional>
#include <unordered_set>

#include "games/checkers/BorderGenerator.h"
#include "games/checkers/TileIndex.h"

namespace qb::checkers {
namespace {

TEST(CheckersTileIndex, AddsSubtractsAndCompares) {
    const TileIndex a{3, 4};
    EXPECT_EQ(a + TileIndex(1, 1), TileIndex(4, 5));
    EXPECT_EQ(a - TileIndex(-1, 1), TileIndex(4, 3));
    EXPECT_TRUE(a.Equals({3, 4}));
    EXPECT_NE(a, TileIndex(4, 3));
    // Two empty optionals are equal and an empty one differs from any tile, which lets an optional
    // tile stand for a selection that may be missing.
    EXPECT_EQ(std::optional<TileIndex>(), std::optional<TileIndex>());
    EXPECT_NE(std::optional<TileIndex>(), std::optional<TileIndex>(a));
}

TEST(CheckersTileIndex, HashesAsColumnTimes397XorRowIn32Bits) {
    EXPECT_EQ(TileIndex(3, 4).GetHashCode(), (3 * 397) ^ 4);
    EXPECT_EQ(TileIndex(-2, 5).GetHashCode(), (-2 * 397) ^ 5);
    // The product is 397 * 2^31 - 397, of which 32 bits keep 2^31 - 397 = 2147483251.
    EXPECT_EQ(TileIndex(2147483647, 0).GetHashCode(), 2147483251);  // wraps instead of overflowing
    std::unordered_set<TileIndex> set{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(CheckersTileIndex, TextFormNamesBothFields) {
    EXPECT_EQ(TileIndex(3, 12).ToString(), "Column: 3 ||| Row: 12");
}

TEST(CheckersBorder, RingsTheBoardWithFourCornersAndEdges) {
    const auto pieces = BorderGenerator::Pieces(8);
    // Eight pieces along each of four sides plus four corners make 36.
    ASSERT_EQ(pieces.size(), 36u);
    std::vector<std::pair<float, float>> corners;
    for (const BorderPiece& piece : pieces) {
        if (piece.isCorner) corners.emplace_back(piece.x, piece.z);
        // Tile centres run from 0 to 7, so the ring lies one step outside, at -1 and 8.
        const bool onRing = piece.x == -1 || piece.x == 8 || piece.z == -1 || piece.z == 8;
        EXPECT_TRUE(onRing) << piece.x << "," << piece.z;
    }
    EXPECT_EQ(corners, (std::vector<std::pair<float, float>>{{-1, -1}, {-1, 8}, {8, 8}, {8, -1}}));
    // Nine pieces go to each side, so index 9 starts the second side with a quarter turn, and the
    // last piece belongs to the fourth.
    EXPECT_EQ(pieces[9].yawDegrees, 90.0f);
    EXPECT_EQ(pieces.back().yawDegrees, 270.0f);
}

}  // namespace
}  // namespace qb::checkers
