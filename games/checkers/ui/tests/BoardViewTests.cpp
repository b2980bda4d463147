#include <gtest/gtest.h>

#include "games/checkers/tests/CheckersTestSupport.h"
#include "games/checkers/ui/BoardView.h"

namespace qb::checkers {
namespace {

struct ViewCase {
    const char* name;
    Vec2 viewport;
    Vec2 turn;  // camera drag before looking
    float zoom;
};

// Every square, empty or holding a piece, is picked back from where it is drawn, from any camera.
TEST(CheckersBoardView, PicksEverySquareWhereItIsDrawn) {
    const ViewCase cases[] = {{"default phone", {1080, 1300}, {}, 0},
                              {"turned and lowered", {1080, 1300}, {300, 120}, 0},
                              {"from Black's side, close", {1440, 1200}, {720, -200}, 5},
                              {"wide tablet", {1920, 1000}, {-150, 0}, 2}};
    for (const ViewCase& c : cases) {
        CheckersGame game(GameSetup::Standard(8, 3, false, 3));
        BoardView view(game);
        view.size = c.viewport;
        view.Camera().Rotate(c.turn);
        view.Camera().Zoom(c.zoom);
        view.Camera().LateUpdate(100);
        for (int column = 0; column < 8; ++column)
            for (int row = 0; row < 8; ++row) {
                const auto centre = view.TileCentre({column, row});
                ASSERT_TRUE(centre) << c.name;
                const bool onScreen = Rect{0, 0, c.viewport.x, c.viewport.y}.Contains(*centre);
                // From the widest distance the whole board is in view; closer, some squares leave it.
                if (c.zoom == 0) {
                    EXPECT_TRUE(onScreen) << c.name << " " << column << "," << row;
                }
                if (!onScreen) continue;
                const auto picked = view.PickTile(*centre);
                ASSERT_TRUE(picked) << c.name << " " << column << "," << row;
                EXPECT_EQ(*picked, (TileIndex{column, row})) << c.name;
            }
    }
}

TEST(CheckersBoardView, TapsOffTheBoardPickNothing) {
    CheckersGame game(GameSetup::Standard(8, 3, false, 3));
    BoardView view(game);
    view.size = {1080, 1300};
    EXPECT_FALSE(view.PickTile({2, 2}));        // top corner: beyond the far edge
    EXPECT_FALSE(view.PickTile({1078, 1298}));  // the frame's near corner or below it
}

TEST(CheckersBoardView, ATapOnAPiecesTopPicksItsSquare) {
    // The top of a piece is drawn over the square behind it; the ray meets the piece first.
    CheckersGame game(GameSetup::Standard(8, 3, false, 3));
    BoardView view(game);
    view.size = {1080, 1300};
    const BoardLook look = view.CurrentLook();
    for (const PieceLook& piece : look.pieces) {
        const Mat4 viewProjection = view.ViewProjection();
        const BoardPosition top = piece.position + BoardPosition{0, BoardMesh::kPieceHeight, 0.3f};
        const auto onScreen = Project(viewProjection, {top.x, top.y, -top.z}, {0, 0, 1080, 1300});
        ASSERT_TRUE(onScreen);
        EXPECT_EQ(view.PickTile(onScreen->canvas), piece.tile);
    }
}

TEST(CheckersBoardView, SelectedPieceShowsItsTargetsAndKingsWearACrown) {
    GameSetup setup;
    setup.boardSize = 8;
    setup.pawns = {{PawnColor::White, {2, 2}, false},
                   {PawnColor::Black, {3, 3}, false},
                   {PawnColor::Black, {7, 7}, true}};
    CheckersGame game(setup);
    BoardView view(game);
    view.size = {1080, 1300};
    game.TapTile({2, 2});
    const BoardLook look = view.CurrentLook();
    // The capture is compulsory: the only target is behind the black man.
    ASSERT_EQ(look.targets.size(), 1u);
    EXPECT_EQ(look.targets[0], (TileIndex{4, 4}));
    int selected = 0, kings = 0;
    for (const PieceLook& piece : look.pieces) {
        selected += piece.selected;
        kings += piece.king;
    }
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(kings, 1);

    BoardMesh plain, crowned;
    BoardLook withoutCrown = look;
    for (PieceLook& piece : withoutCrown.pieces) piece.king = false;
    const Mat4 viewProjection = view.ViewProjection();
    const Vec3 eye = view.Camera().Eye(), pivot = view.Camera().Pivot();
    plain.Build(withoutCrown, viewProjection, eye, pivot, {0, 0, 1080, 1300});
    crowned.Build(look, viewProjection, eye, pivot, {0, 0, 1080, 1300});
    EXPECT_GT(crowned.Vertices().size(), plain.Vertices().size());
    EXPECT_EQ(crowned.Vertices().size() % 3, 0u);
}

}  // namespace
}  // namespace qb::checkers
