// Sudoku end to end: the real app, headless. A first run starts an Easy puzzle from the hub and quits
// mid-puzzle; the test reads the puzzle from the save the game wrote, and a second run continues it with
// the same time, writes a note, undoes, shows a wrong number, takes a hint behind a rewarded ad, meets the
// floating message when no ad is ready, fills the rest, and goes through completion and the statistics
// back to the hub.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/HeadlessRun.h"
#include "games/sudoku/TimeText.h"

namespace qb {
namespace {

using testing::FindNode;
using testing::FreshDir;
using testing::ReadDump;
using testing::RunHeadless;
using testing::TextOf;

// The puzzle in progress, as the save holds it, in the numbers the player sees.
struct SavedPuzzle {
    int size = 0;
    std::vector<bool> given;
    std::vector<int> solution;
    float elapsed = 0;
    std::string group;

    int At(int cell) const { return solution[cell]; }
    int WrongAt(int cell) const { return solution[cell] % size + 1; }
};

SavedPuzzle ReadSavedPuzzle(const std::filesystem::path& dir) {
    SavedPuzzle p;
    const nlohmann::json save = ReadDump(dir / "SaveFiles" / "game_manager.json");
    if (!save.is_object() || !save.contains("activePuzzle")) return p;
    const auto& active = save["activePuzzle"];
    p.size = active["boxRows"].get<int>() * active["boxCols"].get<int>();
    p.elapsed = active["elapsedTime"].get<float>();
    p.group = active["groupId"].get<std::string>();
    const int shift = active["shiftAmount"].get<int>();
    for (const auto& cell : active["savedCells"]) {
        p.given.push_back(cell["defaultState"].get<int>() != -1);
        p.solution.push_back((cell["solvedState"].get<int>() + shift) % p.size + 1);
    }
    return p;
}

std::string CellName(int cell, int size) {
    return "Board/Cell_" + std::to_string(cell / size) + "_" + std::to_string(cell % size);
}

std::string Place(int cell, int size, int number) {
    return "tap " + CellName(cell, size) + "\ntap NumberPad/Num_" + std::to_string(number) + "\n";
}

// From start-up to the hub (about 3 to 7 seconds).
const char* kFirstStart = "wait 8\nexpect-node StartView\n";
// A returning player gets an app-open ad first; the hub loads once it is closed.
const char* kReturningStart =
    "wait 6\nexpect-node AdScreen\nwait 6\ntap AdClose\nwait 3\nexpect-node StartView\n";
const char* kOpenSudoku = "tap-text Sudoku\nwait 1.5\nexpect-node Mini-Sudoku/MainScreen\n";

TEST(SudokuEndToEnd, APuzzleQuitMidwayContinuesAndIsSolvedWithNotesUndoAndHints) {
    const auto dir = FreshDir("sudoku-play");
    auto file = [&](const char* name) { return (dir / name).string(); };

    // First run: hub -> Sudoku -> Easy, a few seconds of play, quit.
    const std::string first = std::string(kFirstStart) + kOpenSudoku +
                              "expect-no-node MainScreen/BtnContinue\n"
                              "screenshot " +
                              file("main.png") +
                              "\n"
                              "tap-text Easy\n"
                              "wait 5\n"
                              "expect-node GameScreen/Board/Cell_8_8\n"
                              "dump " +
                              file("started.json") +
                              "\n"
                              "quit\n";
    const auto run1 = RunHeadless(first, dir);
    ASSERT_EQ(run1.status, 0) << run1.output;

    const SavedPuzzle puzzle = ReadSavedPuzzle(dir);
    ASSERT_EQ(puzzle.size, 9) << "no active 9 x 9 puzzle in the save";
    EXPECT_EQ(puzzle.group, "easy");
    EXPECT_GT(puzzle.elapsed, 4.0f);
    const int n = puzzle.size;
    const auto started = ReadDump(file("started.json"));
    EXPECT_EQ(TextOf(started, "GameFrame/TopBar/Title"), "Easy");
    std::vector<int> blanks;
    for (int cell = 0; cell < n * n; ++cell) {
        // The screen shows exactly the saved givens.
        EXPECT_EQ(TextOf(started, CellName(cell, n)),
                  puzzle.given[cell] ? std::to_string(puzzle.At(cell)) : "")
            << CellName(cell, n);
        if (!puzzle.given[cell]) blanks.push_back(cell);
    }
    ASSERT_GE(blanks.size(), 4u);
    const int noteCell = blanks[0], wrongCell = blanks[1], hintCell = blanks[2], noAdCell = blanks[3];
    const std::string time = sudoku::FormatTime(puzzle.elapsed);

    // Second run: continue the same puzzle and solve it.
    std::string second = std::string(kReturningStart) + kOpenSudoku + "expect-text Easy  \xC2\xB7  " + time +
                         "\n" +
                         "tap MainScreen/BtnContinue\n"
                         "dump " +
                         file("continued.json") +
                         "\n"
                         // A note, then the number over it, undone: the note comes back.
                         "tap " +
                         CellName(noteCell, n) +
                         "\n"
                         "tap ActionBar/BtnNotesTool/BtnNotes\n"
                         "tap NumberPad/Num_" +
                         std::to_string(puzzle.WrongAt(noteCell)) +
                         "\n"
                         "dump " +
                         file("note.json") +
                         "\n"
                         "screenshot " +
                         file("note.png") +
                         "\n"
                         "tap ActionBar/BtnNotesTool/BtnNotes\n"
                         "tap NumberPad/Num_" +
                         std::to_string(puzzle.At(noteCell)) +
                         "\n"
                         "tap ActionBar/BtnUndoTool/BtnUndo\n"
                         "dump " +
                         file("undone.json") + "\n" + Place(noteCell, n, puzzle.At(noteCell)) +
                         // A wrong number shows in red with its mark, and is erased.
                         Place(wrongCell, n, puzzle.WrongAt(wrongCell)) + "dump " + file("wrong.json") +
                         "\n"
                         "screenshot " +
                         file("wrong.png") +
                         "\n"
                         "tap ActionBar/BtnEraseTool/BtnErase\n"
                         // A hint after the rewarded ad has run to its end.
                         "tap " +
                         CellName(hintCell, n) +
                         "\n"
                         "tap ActionBar/BtnHintTool/BtnHint\n"
                         "wait 1\n"
                         "expect-node AdScreen\n"
                         "wait 16\n"
                         "tap AdClose\n"
                         "wait 1\n"
                         "dump " +
                         file("hint.json") +
                         "\n"
                         // No ad to show: the hint says so instead of offering a press, and gives nothing.
                         "ads off\n"
                         "tap " +
                         CellName(noAdCell, n) +
                         "\n"
                         "wait 0.1\n"
                         "expect-text No ad available\n"
                         "tap ActionBar/BtnHintTool/BtnHint\n"
                         "wait 0.5\n"
                         "expect-no-node AdScreen\n";
    for (int cell : blanks)
        if (cell != noteCell && cell != hintCell) second += Place(cell, n, puzzle.At(cell));
    second +=
        // The solved board first, the popup a moment later.
        "wait 0.5\n"
        "expect-no-node puzzle_complete\n"
        "wait 1.5\n"
        "expect-node puzzle_complete\n"
        "dump " +
        file("complete.json") +
        "\n"
        "screenshot " +
        file("complete.png") +
        "\n"
        "tap puzzle_complete/Card/BtnMenu\n"
        "wait 0.5\n"
        "expect-no-node MainScreen/BtnContinue\n"
        "tap GameFrame/TopBar/BtnStats\n"
        "dump " +
        file("stats.json") +
        "\n"
        "screenshot " +
        file("stats.png") +
        "\n"
        "tap GameFrame/TopBar/BtnBack\n"
        "tap GameFrame/TopBar/BtnBack\n"
        "wait 3\n"
        "expect-node StartView\n"
        "expect-no-node Mini-Sudoku\n";
    const auto run2 = RunHeadless(second, dir);
    ASSERT_EQ(run2.status, 0) << run2.output;

    // The same puzzle with the same time: the givens and the clock as the first run left them.
    const auto continued = ReadDump(file("continued.json"));
    EXPECT_EQ(TextOf(continued, "GameScreen/Timer"), time);
    for (int cell = 0; cell < n * n; ++cell) {
        if (!puzzle.given[cell]) continue;
        EXPECT_EQ(TextOf(continued, CellName(cell, n)), std::to_string(puzzle.At(cell)));
    }

    const std::string note = "notes " + std::to_string(puzzle.WrongAt(noteCell));
    EXPECT_EQ(TextOf(ReadDump(file("note.json")), CellName(noteCell, n)), note);
    EXPECT_EQ(TextOf(ReadDump(file("note.json")), "BtnNotes/NotesStateBadge/NotesState"), "ON");
    EXPECT_EQ(TextOf(ReadDump(file("undone.json")), CellName(noteCell, n)), note);

    const auto wrong = ReadDump(file("wrong.json"));
    EXPECT_EQ(TextOf(wrong, CellName(wrongCell, n)), std::to_string(puzzle.WrongAt(wrongCell)));
    EXPECT_FALSE(FindNode(wrong, CellName(wrongCell, n) + "/Incorrect").is_null());

    const auto hint = ReadDump(file("hint.json"));
    EXPECT_EQ(TextOf(hint, CellName(hintCell, n)), std::to_string(puzzle.At(hintCell)));
    EXPECT_FALSE(FindNode(hint, CellName(hintCell, n) + "/Hint").is_null());
    EXPECT_EQ(TextOf(hint, CellName(wrongCell, n)), "");

    const auto complete = ReadDump(file("complete.json"));
    const std::string solvedTime = TextOf(complete, "puzzle_complete/Card/TxtTime");
    EXPECT_EQ(TextOf(complete, "puzzle_complete/Card/Background/Title"), "YOU WIN!");
    EXPECT_EQ(TextOf(complete, "puzzle_complete/Card/TxtGroup"), "Easy");
    EXPECT_FALSE(FindNode(complete, "puzzle_complete/Card/Background/BadgeWin").is_null());
    // The clock stopped with the solve: the card and the screen show the same time.
    EXPECT_EQ(TextOf(complete, "GameScreen/Timer"), solvedTime);
    EXPECT_FALSE(FindNode(complete, "puzzle_complete/Card/NewBest").is_null());
    EXPECT_GT(solvedTime, time);  // the clock went on from where it stopped

    const auto stats = ReadDump(file("stats.json"));
    EXPECT_EQ(TextOf(stats, "Stats_easy/Completed"), "1");
    EXPECT_EQ(TextOf(stats, "Stats_easy/BestTime"), solvedTime);
    EXPECT_EQ(TextOf(stats, "Stats_easy/AverageTime"), solvedTime);
    EXPECT_EQ(TextOf(stats, "Stats_hard/Completed"), "0");
    EXPECT_EQ(TextOf(stats, "Stats_hard/AverageTime"), sudoku::kNoTimeText);

    // Nothing left to continue, and the solve is kept.
    const nlohmann::json save = ReadDump(dir / "SaveFiles" / "game_manager.json");
    EXPECT_FALSE(save.contains("activePuzzle"));
    bool counted = false;
    for (const auto& group : save["savedPuzzleGroups"])
        if (group["id"] == "easy") counted = group["data"]["puzzles_completed"] == 1;
    EXPECT_TRUE(counted) << save.dump();
}

TEST(SudokuEndToEnd, TabletHidesTheBannerSixBySixAsksBeforeANewGameAndTheBackKeyPauses) {
    const auto dir = FreshDir("sudoku-tablet");
    const std::string script = std::string(kFirstStart) + "expect-node AdBanner\n" + kOpenSudoku +
                               "expect-no-node AdBanner\n"
                               "tap-text 6 x 6\n"
                               "wait 1\n"
                               "expect-node GameScreen/Board/Cell_5_5\n"
                               "expect-no-node GameScreen/Board/Cell_6_6\n"
                               "expect-node NumberPad/Num_6\n"
                               "expect-no-node NumberPad/Num_7\n"
                               "dump " +
                               (dir / "six.json").string() +
                               "\n"
                               "screenshot " +
                               (dir / "six.png").string() +
                               "\n"
                               // The back arrow goes up to the menu, where the game waits.
                               "tap GameFrame/TopBar/BtnBack\n"
                               "wait 0.5\n"
                               "expect-node MainScreen/BtnContinue\n"
                               "expect-text 6 x 6  \xC2\xB7  00:01\n"
                               // A new game would lose it: asked first, and kept.
                               "tap-text 6 x 6\n"
                               "wait 0.5\n"
                               "expect-node NewGamePopup/Card/BtnKeepPlaying\n"
                               "tap NewGamePopup/Card/BtnKeepPlaying\n"
                               "wait 0.5\n"
                               "expect-no-node NewGamePopup/Card\n"
                               "tap MainScreen/BtnContinue\n"
                               "wait 0.5\n"
                               // In a game the back key pauses.
                               "back\n"
                               "wait 0.5\n"
                               "expect-node DialogPause\n"
                               "tap DialogPause/Panel/BtnHome\n"
                               "wait 3\n"
                               "expect-node StartView\n";
    const auto run = RunHeadless(script, dir, "--seed 7 --size 768x1024");
    ASSERT_EQ(run.status, 0) << run.output;

    // Every cell of the 6 x 6 board and every number button stays inside the screen and a fingertip wide.
    const auto six = ReadDump(dir / "six.json");
    for (const auto& node : six) {
        const std::string name = node.value("name", "");
        if (name.rfind("Cell_", 0) != 0 && name.rfind("Num_", 0) != 0) continue;
        const auto& r = node["rect"];
        EXPECT_GE(r[0].get<float>(), 0) << name;
        EXPECT_LE(r[0].get<float>() + r[2].get<float>(), 1440.5f) << name;
        EXPECT_GE(r[2].get<float>(), 96) << name;
        EXPECT_GE(r[3].get<float>(), 96) << name;
    }
}

// The walk a monkey run once took: a 6 x 6 game started over a 9 x 9 one while the app is paused (no
// frame runs, input still arrives) kept keys 7 to 9, and a tap on 8 logged an out-of-bounds error.
TEST(SudokuEndToEnd, ASixBySixGameStartedWhilePausedShowsSixKeysAtOnce) {
    const auto dir = FreshDir("sudoku-paused-pad");
    const std::string script = std::string(kFirstStart) + kOpenSudoku +
                               "tap-text Easy\n"
                               "wait 1\n"
                               "expect-node NumberPad/Num_9\n"
                               "tap GameFrame/TopBar/BtnBack\n"
                               "wait 0.5\n"
                               "tap-text 6 x 6\n"
                               "wait 0.5\n"
                               "pause\n"
                               "tap NewGamePopup/Card/BtnNewGame\n"
                               "expect-node NumberPad/Num_6\n"
                               "expect-no-node NumberPad/Num_7\n"
                               "expect-no-node NumberPad/Num_9\n"
                               "resume\n"
                               "wait 1\n"
                               "expect-no-node NumberPad/Num_7\n";
    const auto run = RunHeadless(script, dir, "--size 1080x2400");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace qb
