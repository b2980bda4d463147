// Every game in the shared frame, end to end in the real executable: one row per game. Each row is played
// from the hub at 540x960 to its end card and checked against the rules every game shares: the top bar's
// controls at the same rectangles (at 1080x2400 too), the final position in view for about one second,
// the end card's badge and title, Replay without the menu, the back key on the card one level up, and the
// status line after the computer's move. A game that moves into the frame adds its row to kRows.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/HeadlessRun.h"
#include "games/block_fit/GridGeometry.h"
#include "games/block_fit/PackInfo.h"
#include "games/block_fit/ui/BlockFitScene.h"
#include "games/block_fit/ui/PlayLayout.h"
#include "games/carrom/StrikerAim.h"
#include "games/carrom/ui/BoardLayout.h"
#include "games/carrom/ui/CarromScene.h"
#include "games/connect_four/ui/BoardLayout.h"
#include "games/connect_four/ui/ConnectFourScene.h"
#include "games/line_clear/LineClearGame.h"
#include "games/solitaire/SolitaireTable.h"
#include "games/solitaire/ui/SolitaireScene.h"
#include "games/sudoku/GameManager.h"
#include "games/sudoku/PuzzleContent.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PrefsFile.h"
#include "shell/frame/TopBarLayout.h"

namespace qb {
namespace {

using testing::FindNode;
using testing::FreshDir;
using testing::ReadDump;
using testing::ReadText;
using testing::RunHeadless;
using testing::TextOf;

// ---- the games' own moves ----

std::string Repeat(const std::string& lines, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += lines;
    return script;
}

// Taps above a Connect Four column of the 1080 x 1920 canvas (540x960), where the held piece hovers.
std::string ConnectFourColumn(int column) {
    const auto layout = connect_four::BoardLayout::Compute(
        {1080, 1920}, {0, connect_four::ConnectFourScene::kBannerReserve}, 7, 6);
    const Vec2 p = layout.HeldCentre(column);
    std::ostringstream line;
    line << "tapat " << p.x << " " << p.y << "\nwait 1.5\n";
    return line.str();
}

std::string ConnectFourTwoPlayerWin() {
    std::string script;
    for (int column : {0, 0, 1, 1, 2, 2, 3}) script += ConnectFourColumn(column);
    return script;
}

// Settings written into a data folder's store before a run.
void StorePrefs(const std::filesystem::path& dir, const std::function<void()>& write) {
    std::filesystem::create_directories(dir);
    auto store = SqliteKeyValueStore::Open((dir / kPrefsFileName).string());
    ASSERT_TRUE(store);
    Prefs::Install(store.get());
    write();
    Prefs::Install(nullptr);
}

// Block Puzzle resumes a board where the one piece offered fits nowhere: it ends as it opens.
void BlockPuzzleLostBoard(const std::filesystem::path& dir) {
    StorePrefs(dir, [] {
        std::string cells;
        for (int i = 0; i < 100; ++i) cells += i == 0 ? "0-" : "1-";
        Prefs::SetInt(line_clear::Settings::kContinue, 1);
        Prefs::SetString(line_clear::Settings::kContinueData, cells + "+15+O1-0++");
    });
}

// A Freecell table whose every pile runs from the kings down to the aces on top, saved as the game to
// continue: Auto finishes it.
void SolitaireSortedFreecell(const std::filesystem::path& dir) {
    StorePrefs(dir, [] {
        solitaire::TableOptions options;
        options.variant = solitaire::Variant::Freecell;
        std::vector<std::int32_t> nums(52);
        for (int k = 0; k < 52; ++k) nums[static_cast<size_t>(51 - k)] = (k % 4) * 13 + 12 - k / 4;
        solitaire::SolitaireTable table(options);
        table.ApplyLayout(solitaire::SolitaireScene::TableArea({1080, 1920}, 0, 0));
        ASSERT_TRUE(table.DealSpecific(nums));
        table.logic().SaveGameState(true);
        Prefs::SetInt(solitaire::SolitaireScene::kFirstPlayKey, 1);
    });
}

// Block Fit's first level of its first square pack, dragged into place shape by shape.
const block_fit::LevelData& BlockFitFirstSquare() {
    static const std::vector<block_fit::BundleInfo> bundles = block_fit::PackContent::LoadBundles();
    for (const auto& bundle : bundles)
        for (const auto& pack : bundle.packInfos)
            if (pack.packId == "square_1") return pack.levels()[0];
    throw std::runtime_error("no pack square_1");
}

std::string BlockFitSolve() {
    const block_fit::LevelData& level = BlockFitFirstSquare();
    const auto layout =
        block_fit::PlayLayout::Compute({1080, 1920}, 0, block_fit::BlockFitScene::kBannerReserve, level);
    const block_fit::GridGeometry g(level);
    std::ostringstream script;
    for (std::size_t i = 0; i < level.shapes().size(); ++i) {
        const auto& shape = level.shapes()[i];
        const Vec2 a = layout.TrayPoint(static_cast<int>(i), g.Center(shape.Anchor()));
        const Vec2 b = layout.CellCenter(g, shape.Anchor());
        script << "drag " << a.x << " " << a.y << " " << b.x << " " << b.y << " 0.4\nwait 0.3\n";
    }
    return script.str();
}

std::string BlockFitFresh() {
    const int shapes = static_cast<int>(BlockFitFirstSquare().shapes().size());
    return "0 of " + std::to_string(shapes) + " placed, 0 hints";
}

// Sudoku's first Easy puzzle, and its first free cell with the number that solves it.
struct SudokuLastCell {
    sudoku::PuzzleData puzzle;
    int row = 0, col = 0, number = 0;
};

SudokuLastCell SudokuFirstEasy() {
    SudokuLastCell last;
    for (const auto& group : sudoku::PuzzleContent::LoadGroups())
        if (group.groupId == "easy" && !group.puzzleFiles.empty())
            if (auto puzzle = sudoku::PuzzleData::FromPuzzleText(group.puzzleFiles[0], 0, group.groupId))
                last.puzzle = std::move(*puzzle);
    const int n = last.puzzle.boardSize;
    for (int cell = 0; cell < n * n; ++cell)
        if (last.puzzle.defaultState[static_cast<std::size_t>(cell)] == -1) {
            last.row = cell / n;
            last.col = cell % n;
            last.number = last.puzzle.ToBoardNumber(last.puzzle.solvedState[static_cast<std::size_t>(cell)]);
            break;
        }
    return last;
}

// That puzzle saved in progress with every other free cell filled in: one number from solved.
void SudokuOneCellLeft(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    DataFolder folder(dir);
    DataFolder::SetCurrent(&folder);
    {
        SudokuLastCell last = SudokuFirstEasy();
        const int n = last.puzzle.boardSize;
        for (int cell = 0; cell < n * n; ++cell) {
            const auto i = static_cast<std::size_t>(cell);
            if (last.puzzle.defaultState[i] != -1 || cell == last.row * n + last.col) continue;
            last.puzzle.SetPlacedNumber(cell / n, cell % n,
                                        last.puzzle.ToBoardNumber(last.puzzle.solvedState[i]));
        }
        sudoku::GameManager game(sudoku::PuzzleContent::LoadGroups());
        game.PlayGame(std::move(last.puzzle));
        game.Save();
    }
    DataFolder::SetCurrent(nullptr);
}

std::string SudokuLastNumber() {
    const SudokuLastCell last = SudokuFirstEasy();
    return "tap Board/Cell_" + std::to_string(last.row) + "_" + std::to_string(last.col) +
           "\ntap NumberPad/Num_" + std::to_string(last.number) + "\n";
}

// Taps Tic-tac-toe cells by name, each followed by a short wait for the mark.
std::string TicTacToeCells(const std::vector<std::pair<int, int>>& cells) {
    std::string script;
    for (const auto& [x, y] : cells)
        script += "tap Cell_" + std::to_string(x) + "_" + std::to_string(y) + "\nwait 0.3\n";
    return script;
}

// A pull from a Carrom side's striker along its baseline into the nearest right-hand pocket: a foul that
// costs that side a life, on the 1080 x 1920 canvas.
std::string CarromFoul(carrom::Side side) {
    using namespace carrom;
    const BoardLayout layout = BoardLayout::Compute({1080, 1920}, {0, CarromScene::kBannerReserve});
    const Vec2 striker{0, BaselineY(side)};
    Vec2 pocket = CarromBoard::Pockets().front();
    for (const Vec2& p : CarromBoard::Pockets())
        if (p.x > 0 && (p.y > 0) == (striker.y > 0)) pocket = p;
    const Vec2 dir = (pocket - striker) / (pocket - striker).Length();
    const Vec2 from = layout.ToCanvas(striker), mid = layout.ToCanvas(striker - dir * 0.8f),
               to = layout.ToCanvas(striker - dir * 1.6f);
    std::ostringstream s;
    s << "press " << from.x << " " << from.y << "\nmove " << mid.x << " " << mid.y << "\nmove " << to.x << " "
      << to.y << "\nrelease " << to.x << " " << to.y << "\nwait 3\n";
    return s.str();
}

// Both sides foul by turns until one has no lives left (a shot by the side not shooting lands on nothing).
std::string CarromFoulsToTheEnd() {
    std::string script;
    for (int i = 0; i < 12; ++i) script += CarromFoul(carrom::Side::One) + CarromFoul(carrom::Side::Two);
    return script + "wait 4\n";
}

struct FrameRow {
    const char* name;    // the test's name
    const char* tile;    // the hub tile's text
    const char* scene;   // the scene's node name
    std::string start;   // from the game's first screen into a running game
    std::string finish;  // from a running game to its end
    const char* title;   // the end card's title and badge
    const char* badge;
    const char* levelUp;  // a node the card's back key leads to: the game's menu, or the hub
    const char* menu;     // the game's menu node, never seen after Replay ("" when it has none)
    // After Replay: a node of the game and the text it shows in a fresh game.
    const char* replayNode;
    const char* replayText;
    std::string computerMove;  // from the first screen: a game against the computer and a move
    const char* statusAfterComputer;
    // Writes what a run starts from into the data folder's store (a saved game), before every run.
    std::function<void(const std::filesystem::path&)> prepare = nullptr;
    // Seconds from the end of `finish` to the Replay tap. Where `finish` ends on the final move, just past
    // the second: the card is fading in and must already take the tap.
    float replayTapAfter = 1.5f;
    bool pausable = true;                         // a game with nothing to pause shows no BtnPause
    const char* statusNode = "GameFrame/Status";  // a game's own turn banner may carry the status line
    // A game whose end panel carries more has its own, in the shared card's places: its card node and
    // the button that plays the same kind again.
    const char* card = "DialogEnd/Panel";
    const char* replayButton = "BtnReplay";
};

const FrameRow kRows[] = {
    {"G2048", "2048", "Mini-2048", "", Repeat("swipe left\nswipe down\nswipe right\nswipe up\n", 400),
     "GAME OVER", "BadgeLose", "StartView", "", "ScoreCard/ScoreValue", "0", "", ""},
    {"ConnectFour", "Connect Four", "Mini-ConnectFour", "tap-text Two Players\nwait 1\n",
     ConnectFourTwoPlayerWin(), "PLAYER 1 WINS", "BadgeWin", "Mini-ConnectFour/Menu", "Mini-ConnectFour/Menu",
     "GameFrame/Status", "Player 1's turn",
     "tap-text Play vs Computer\nwait 1\ntap-text Select\nwait 3\n" + ConnectFourColumn(3) + "wait 2\n",
     "Your turn"},
    {"BlockPuzzle", "Block Puzzle", "Mini-BlockPuzzle", "", "", "GAME OVER", "BadgeLose", "StartView", "",
     "ScoreValue", "0", "", "", BlockPuzzleLostBoard},
    // Timed, so the board runs out by itself: Easy has 150 seconds.
    {"WordSearch", "Word Search", "Mini-WordSearch",
     "tap-text Timed\ntap-text Animals\nwait-text 3 Found: 0/6\n", "wait 150\n", "GAME OVER", "BadgeLose",
     "Mini-WordSearch/MainScreen", "Mini-WordSearch/MainScreen", "GameScreen/TxtFound", "Found: 0/6", "", ""},
    {"TicTacToe", "Tic Tac Toe", "Mini-TicTacToe", "tap-text Two Players\nwait 1\n",
     TicTacToeCells({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}), "PLAYER 1 WINS", "BadgeWin",
     "Mini-TicTacToe/StartPanel/BtnTwoPlayers", "Mini-TicTacToe/StartPanel/BtnTwoPlayers", "GameFrame/Status",
     "Player 1's turn",
     "tap-text Play vs Computer\nwait 1\ntap-text Select\nwait 2\n" + TicTacToeCells({{1, 1}, {0, 0}}) +
         "wait 2\n",
     "Your turn", nullptr, 1.1f - 0.3f},
    // Two people: White gives the game up, so Black wins. Nothing to pause; the banner is the status line.
    {"Checkers", "Checkers", "Mini-Checkers", "tap BtnTwoPlayers\nwait 3\n",
     "tap BtnForfeit\ntap BtnForfeit\n", "BLACK WINS", "BadgeWin", "Mini-CheckersMenu/Menu/BtnTwoPlayers",
     "Mini-CheckersMenu", "BannerArea/TurnBanner", "White's turn",
     "tap BtnVsComputer\nwait 3\ntap Tile_2_2\ntap Tile_3_3\nwait 3\n", "Your turn", nullptr, 1.1f, false,
     "BannerArea/TurnBanner"},
    // Four computers play to the end by themselves; against the computer the person rolls and moves once.
    {"Ludo", "Ludo", "Mini-Ludo", "tap-text Watch 4 Computers\nwait 1.5\n", "wait 1500\n", "BLUE WINS",
     "BadgeWin", "Mini-Ludo/MenuLudo", "Mini-Ludo/MenuLudo", "GameFrame/TopBar/Title", "Ludo",
     "tap-text Play vs Computer\nwait 1.5\ntap Dice\nwait 0.8\ntap TokenBlue0\ntap TokenBlue1\nwait 8\n",
     "Your turn \xC2\xB7 Click the die", nullptr, 0.1f, true, "TxtStatus"},
    // A saved table Auto finishes; the win window's New Game deals the same kind again, and its back key
    // goes to the chooser of the three tables.
    {"Solitaire", "Solitaire", "Mini-Freecell",
     "tap-text Freecell\nwait 2\nexpect-node ContinueWindow\ntap-text Continue\nwait 1\n",
     "tap BtnAuto\nwait 20\n", "YOU WIN!", "BadgeWin", "Mini-Solitaire", "Mini-Solitaire", "TxtSteps",
     "Moves 0", "", "", SolitaireSortedFreecell, 1.5f, true, "GameFrame/Status", "WinWindow/Card",
     "BtnNewGame"},
    // A saved puzzle one number from solved; the popup's "Play another" is a new puzzle of the same group,
    // and its back key is "Main menu".
    {"Sudoku", "Sudoku", "Mini-Sudoku", "tap MainScreen/BtnContinue\nwait 1\n", SudokuLastNumber(),
     "YOU WIN!", "BadgeWin", "Mini-Sudoku/MainScreen", "Mini-Sudoku/MainScreen", "GameScreen/TimerCaption",
     "Time", "", "", SudokuOneCellLeft, 1.5f, true, "GameFrame/Status", "puzzle_complete/Card",
     "BtnPlayAgain"},
    // The popup's back key answers "Levels"; its Replay is the same level from an empty board.
    {"BlockFit", "Block Fit", "Mini-BlockFit", "tap-text Square Starter\nwait 1\ntap Level_1\nwait 1\n",
     BlockFitSolve(), "YOU WIN!", "BadgeWin", "Mini-BlockFit/LevelList", "Mini-BlockFit/LevelList",
     "GameScreen/PlayArea", "", "", "", nullptr, 1.5f, true, "GameFrame/Status", "level_complete/Card"},
    // Two people foul by turns: the seat that keeps its lives wins, never "you". Against the computer the
    // person fouls once, and once the computer's shot is at rest the line says what it did.
    {"Carrom", "Carrom", "Mini-Carrom", "tap-text Two Players\nwait 1\n", CarromFoulsToTheEnd(),
     "PLAYER 1 WINS", "BadgeWin", "Mini-Carrom/Menu", "Mini-Carrom/Menu", "GameFrame/TopBar/Title", "Carrom",
     "tap-text Play vs Computer\nwait 1\n" + CarromFoul(carrom::Side::One) +
         "wait-text 10 Computer pocketed nothing\n",
     "Computer pocketed nothing", nullptr, 0.1f},
};

void PrintTo(const FrameRow& row, std::ostream* out) {
    *out << row.name;
}

std::string Open(const FrameRow& row) {
    return std::string("wait 8\nexpect-node StartView\ntap-text ") + row.tile + "\nwait 2\n";
}

class GameFrameEndToEnd : public ::testing::TestWithParam<FrameRow> {};

TEST_P(GameFrameEndToEnd, TopBarEndCardReplayBackKeyAndStatusLine) {
    const FrameRow& row = GetParam();
    const auto dir = FreshDir(std::string("frame-") + row.name);
    const std::string scene = row.scene;
    const auto run = [&](const std::string& script, const std::filesystem::path& data,
                         const std::string& flags = "--seed 7 --no-ads") {
        if (row.prepare) row.prepare(data);
        return RunHeadless(script, data, flags);
    };

    // The bar at both sizes: the same rectangles as every other game (the canvas is 1080 wide at both).
    for (const char* size : {"540x960", "1080x2400"}) {
        SCOPED_TRACE(size);
        const auto bar = dir / (std::string("bar-") + size + ".json");
        const auto shown = run(Open(row) + row.start + "dump " + bar.string() + "\n", dir / size,
                               std::string("--seed 7 --no-ads --size ") + size);
        ASSERT_EQ(shown.status, 0) << shown.output;
        const auto tree = ReadDump(bar);
        const TopBarLayout expected = TopBarLayout::For(1080, 0);
        for (const auto& [node, rect] : {std::pair{"BtnBack", expected.back}, {"BtnPause", expected.pause}}) {
            const auto found = FindNode(tree, scene + "/GameFrame/TopBar/" + node);
            if (std::string(node) == "BtnPause" && !row.pausable) {
                EXPECT_TRUE(found.is_null()) << "a pause with nothing to pause";
                continue;
            }
            ASSERT_FALSE(found.is_null()) << node;
            EXPECT_EQ(found["rect"], nlohmann::json({rect.x, rect.y, rect.w, rect.h})) << node;
        }
    }

    // To the end and Replay (waiting for the fresh game's words); to the end again and the back key on the
    // card, from the start, since some ends (a saved board) come only once.
    const auto end = dir / "end.json", replay = dir / "replay.json", log = dir / "end.log";
    // Block Fit's board tells its state in the node's text, not a label: a second is enough there.
    const std::string card = row.card, replayText = *row.replayText ? row.replayText : BlockFitFresh();
    const std::string waitForFresh = *row.replayText ? "wait-text 3 " + replayText + "\n" : "";
    const std::string toTheEnd = Open(row) + row.start + row.finish + "wait 1.5\nexpect-node " + card + "\n";
    const auto played =
        run(Open(row) + row.start + row.finish + "wait " + std::to_string(row.replayTapAfter) +
                "\nexpect-node " + card + "\ndump " + end.string() + "\nlog " + log.string() + "\ntap " +
                card + "/" + row.replayButton + "\nwait 1\n" + waitForFresh + "expect-no-node " + card +
                "\ndump " + replay.string() + "\n",
            dir / "play");
    ASSERT_EQ(played.status, 0) << played.output;
    const auto back =
        run(toTheEnd + "back\nwait 2\nexpect-no-node " + card + "\nexpect-node " + row.levelUp + "\n",
            dir / "back");
    ASSERT_EQ(back.status, 0) << back.output;

    // The final position had about one second of game time before the card.
    std::smatch match;
    const std::string lines = ReadText(log);
    ASSERT_TRUE(std::regex_search(lines, match, std::regex(R"(\[GameFrame\] end card after ([0-9.]+) s)")))
        << lines;
    EXPECT_NEAR(std::stof(match[1]), 1.0f, 0.05f);

    const auto shown = ReadDump(end);
    EXPECT_EQ(TextOf(shown, card + "/Background/Title"), row.title);
    EXPECT_FALSE(FindNode(shown, card + "/Background/" + row.badge).is_null()) << row.badge;

    const auto again = ReadDump(replay);
    EXPECT_TRUE(FindNode(again, card).is_null());
    if (*row.menu) {
        EXPECT_TRUE(FindNode(again, row.menu).is_null()) << "Replay went through the menu";
    }
    EXPECT_EQ(TextOf(again, scene + "/" + row.replayNode), replayText);

    if (row.computerMove.empty()) return;
    const auto status = dir / "status.json";
    const auto computer =
        run(Open(row) + row.computerMove + "dump " + status.string() + "\n", dir / "computer");
    ASSERT_EQ(computer.status, 0) << computer.output;
    EXPECT_EQ(TextOf(ReadDump(status), scene + "/" + row.statusNode), row.statusAfterComputer);
}

INSTANTIATE_TEST_SUITE_P(Games, GameFrameEndToEnd, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qb
