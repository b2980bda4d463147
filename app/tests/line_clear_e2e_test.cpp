// Block Puzzle end to end: the real app, headless, from the hub into the game, played by drags to game
// over with a seed. Each run replays the drags found so far and dumps the screen; the next set of three is
// planned from that dump with the game's own rules, until the end card shows. Then the end card's Home and
// Replay, and a snapshot written on pause that resumes once after a restart.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/HeadlessRun.h"
#include "games/line_clear/NextViewerControl.h"
#include "games/line_clear/PieceTable.h"
#include "games/line_clear/ui/LineClearScene.h"

namespace qb {
namespace {

using namespace line_clear;
using testing::FindNode;
using testing::FreshDir;
using testing::ReadDump;
using testing::RunHeadless;
using testing::TextOf;

constexpr const char* kFlags = "--seed 21 --no-ads";
// The list is dragged up first: with many games on the hub the last tile is below the fold.
const std::string kOpenGame =
    "wait 8\n"
    "expect-node StartView\n"
    "drag 540 1500 540 300 0.5\n"
    "wait 1\n"
    "tap-text Block Puzzle\n"
    "wait 1.5\n"
    "expect-node Mini-BlockPuzzle/Board\n";

Rect RectOf(const nlohmann::json& node) {
    const auto& r = node["rect"];
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// What a dump shows of the game.
struct Screen {
    Rect board;
    std::array<Rect, 3> slots;
    Grid grid{10, 10};
    NextViewerControl offers;
    bool endCard = false;
};

Screen Read(const nlohmann::json& dump, const PieceTable& table) {
    Screen s;
    const auto board = FindNode(dump, "Mini-BlockPuzzle/Board");
    s.board = RectOf(board);
    const std::string cells = board.value("text", "");
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (cells.size() >= 109 && cells[static_cast<std::size_t>(r * 11 + c)] == '1')
                s.grid.Set(r, c, 0);
    for (int i = 0; i < 3; ++i) {
        const auto offer = FindNode(dump, "Mini-BlockPuzzle/Offer" + std::to_string(i + 1));
        s.slots[static_cast<std::size_t>(i)] = RectOf(offer);
        const std::string text = offer.value("text", "");  // "L0-1", "L0-1 (no fit)" or ""
        const auto dash = text.find('-');
        if (dash == std::string::npos) continue;
        const auto type = TypeFromName(text.substr(0, dash));
        if (!type) continue;
        s.offers.listView[static_cast<std::size_t>(i)].SetPiece(table.OffsetsOf(*type), *type,
                                                                std::stoi(text.substr(dash + 1)));
    }
    s.endCard = !FindNode(dump, "DialogEnd/Panel").is_null();
    return s;
}

std::string DragLine(Vec2 from, Vec2 to) {
    return "drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " + std::to_string(to.x) +
           " " + std::to_string(to.y) + " 0.25\nwait 0.3\n";
}

// Drags that place the shown pieces one after another where they clear nothing and touch the least, so
// the board fills quickly; stops when a piece fits nowhere.
std::string PlanSet(Screen& s, int limit = 3) {
    std::string drags;
    for (int placed = 0; placed < limit; ++placed) {
        int bestSlot = -1, bestScore = 1 << 30;
        Cell bestAt;
        for (int slot = 0; slot < 3; ++slot) {
            const NextViewer& view = s.offers.listView[static_cast<std::size_t>(slot)];
            if (view.state == ViewerState::Null) continue;
            for (int r = 0; r < 10; ++r)
                for (int c = 0; c < 10; ++c) {
                    if (s.grid.InvalidPoint(view.listBlock, r, c)) continue;
                    const auto cells = s.grid.Targets(view.listBlock, r, c);
                    int score = static_cast<int>(s.grid.WouldComplete(cells).size()) * 100;
                    for (const Cell& cell : cells)
                        for (const Cell d : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}})
                            score += s.grid.Occupied(cell.row + d.row, cell.col + d.col) ? 1 : 0;
                    if (score < bestScore) {
                        bestScore = score;
                        bestSlot = slot;
                        bestAt = {r, c};
                    }
                }
        }
        if (bestSlot < 0) break;
        NextViewer& view = s.offers.listView[static_cast<std::size_t>(bestSlot)];
        const Vec2 to = LineClearScene::PointerForDrop(s.board, 10, 10, view.listBlock, bestAt);
        drags += DragLine(s.slots[static_cast<std::size_t>(bestSlot)].Center(), to);
        s.grid.Place(view.listBlock, bestAt.row, bestAt.col, 0);
        view.Clear();
    }
    return drags;
}

// The drags of a whole seeded game, found run by run; the last dump shows the end card.
std::string DragsToGameOver(const std::filesystem::path& dir, const PieceTable& table) {
    std::string drags;
    for (int run = 0; run < 80; ++run) {
        const auto dumpFile = dir / ("step" + std::to_string(run) + ".json");
        const auto result =
            RunHeadless(kOpenGame + drags + "wait 2\ndump " + dumpFile.string() + "\n", dir, kFlags);
        EXPECT_EQ(result.status, 0) << result.output;
        if (result.status != 0) return {};
        Screen screen = Read(ReadDump(dumpFile), table);
        if (screen.endCard) return drags;
        const std::string more = PlanSet(screen);
        EXPECT_FALSE(more.empty()) << "a piece fits, yet the game did not end";
        if (more.empty()) return {};
        drags += more;
        std::filesystem::remove(dir / "prefs.sqlite3");  // every run starts as a first run
    }
    ADD_FAILURE() << "no game over within 80 sets";
    return {};
}

TEST(LineClearEndToEnd, SeededGamePlayedByDragsEndsOnTheEndCardThenReplaysAndGoesHome) {
    const PieceTable table = PieceTable::Load();
    const auto dir = FreshDir("line-clear-game");
    const std::string drags = DragsToGameOver(dir, table);
    ASSERT_FALSE(drags.empty());

    // Home from the end card, and the best score waits in the game on the way back in.
    std::filesystem::remove(dir / "prefs.sqlite3");
    const auto home = RunHeadless(kOpenGame + drags +
                                      "wait 2\nexpect-node DialogEnd\n"
                                      "dump " +
                                      (dir / "end.json").string() +
                                      "\n"
                                      "screenshot " +
                                      (dir / "end.png").string() +
                                      "\n"
                                      "tap DialogEnd/Panel/BtnHome\nwait 3\nexpect-node StartView\n"
                                      "expect-no-node Mini-BlockPuzzle/Board\n"
                                      "drag 540 1500 540 300 0.5\nwait 1\n"
                                      "tap-text Block Puzzle\nwait 1.5\n"
                                      "dump " +
                                      (dir / "again.json").string() + "\n",
                                  dir, kFlags);
    ASSERT_EQ(home.status, 0) << home.output;
    const auto end = ReadDump(dir / "end.json");
    EXPECT_EQ(TextOf(end, "DialogEnd/Panel/Background/Title"), "GAME OVER");
    const std::string score = TextOf(end, "Mini-BlockPuzzle/ScoreValue");
    ASSERT_GT(std::stoi(score), 0);
    EXPECT_EQ(TextOf(end, "DialogEnd/Panel/TxtMiddle"), "Score " + score + " \xC2\xB7 New best!");
    EXPECT_EQ(TextOf(end, "Mini-BlockPuzzle/BestValue"), score);
    const auto again = ReadDump(dir / "again.json");
    EXPECT_EQ(TextOf(again, "Mini-BlockPuzzle/ScoreValue"), "0");
    EXPECT_EQ(TextOf(again, "Mini-BlockPuzzle/BestValue"), score);

    // Replay starts a new game at once, keeping the best.
    std::filesystem::remove(dir / "prefs.sqlite3");
    const auto replay =
        RunHeadless(kOpenGame + drags +
                        "wait 2\ntap DialogEnd/Panel/BtnReplay\nwait 1\n"
                        "expect-no-node DialogEnd\n"
                        "dump " +
                        (dir / "replay.json").string() +
                        "\n"
                        "tap Mini-BlockPuzzle/GameFrame/TopBar/BtnBack\nwait 3\nexpect-node StartView\n",
                    dir, kFlags);
    ASSERT_EQ(replay.status, 0) << replay.output;
    const auto fresh = ReadDump(dir / "replay.json");
    EXPECT_EQ(TextOf(fresh, "Mini-BlockPuzzle/ScoreValue"), "0");
    EXPECT_EQ(TextOf(fresh, "Mini-BlockPuzzle/BestValue"), score);
    EXPECT_EQ(TextOf(fresh, "Mini-BlockPuzzle/Board").find('1'), std::string::npos);
}

TEST(LineClearEndToEnd, ASnapshotWrittenOnPauseResumesOnceAfterARestart) {
    const PieceTable table = PieceTable::Load();
    const auto dir = FreshDir("line-clear-snapshot");
    const auto first = RunHeadless(kOpenGame + "dump " + (dir / "start.json").string() + "\n", dir, kFlags);
    ASSERT_EQ(first.status, 0) << first.output;
    std::filesystem::remove(dir / "prefs.sqlite3");
    Screen start = Read(ReadDump(dir / "start.json"), table);
    const std::string drags = PlanSet(start, 2);
    ASSERT_FALSE(drags.empty());

    const auto paused = RunHeadless(
        kOpenGame + drags + "wait 1\ndump " + (dir / "before.json").string() + "\npause\n", dir, kFlags);
    ASSERT_EQ(paused.status, 0) << paused.output;
    const auto before = ReadDump(dir / "before.json");

    const auto resumed =
        RunHeadless(kOpenGame + "dump " + (dir / "resumed.json").string() +
                        "\ntap Mini-BlockPuzzle/GameFrame/TopBar/BtnBack\nwait 3\nexpect-node StartView\n"
                        "drag 540 1500 540 300 0.5\nwait 1\n"
                        "tap-text Block Puzzle\nwait 1.5\n"
                        "dump " +
                        (dir / "reopened.json").string() + "\n",
                    dir, kFlags);
    ASSERT_EQ(resumed.status, 0) << resumed.output;
    const auto after = ReadDump(dir / "resumed.json");
    for (const char* part : {"Board", "ScoreValue", "Offer1", "Offer2", "Offer3"})
        EXPECT_EQ(TextOf(after, std::string("Mini-BlockPuzzle/") + part),
                  TextOf(before, std::string("Mini-BlockPuzzle/") + part))
            << part;
    EXPECT_NE(TextOf(after, "Mini-BlockPuzzle/ScoreValue"), "0");
    // Used once: the next visit starts a new game.
    const auto reopened = ReadDump(dir / "reopened.json");
    EXPECT_EQ(TextOf(reopened, "Mini-BlockPuzzle/ScoreValue"), "0");
    EXPECT_EQ(TextOf(reopened, "Mini-BlockPuzzle/Board").find('1'), std::string::npos);
}

}  // namespace
}  // namespace qb
