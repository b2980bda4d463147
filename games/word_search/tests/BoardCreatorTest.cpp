// Board generation on the small boards where the outcome is known, the filter words, and the hand-back
// from the worker thread.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "games/word_search/BoardCreator.h"
#include "games/word_search/BoardWorker.h"
#include "platform/core/Log.h"

namespace qb::word_search {
namespace {

BoardConfig Config(int rows, int cols, std::vector<Word> words, std::vector<Word> filter = {},
                   Word alphabet = u"abcdefghijklmnopqrstuvwxyz") {
    BoardConfig config;
    config.rowSize = rows;
    config.columnSize = cols;
    config.words = std::move(words);
    config.filterWords = std::move(filter);
    config.randomCharacters = std::move(alphabet);
    config.algoTimeoutInMilliseconds = 50;  // the boards here are tiny; most cases cannot place every word
    return config;
}

Word Row(const Board& board, int row) {
    return Word(board.boardCharacters[row].begin(), board.boardCharacters[row].end());
}

// Every filter word that can be read anywhere on the board, scanned independently of the generator.
bool AnyFilterWord(const Board& board, const std::vector<Word>& filter) {
    for (int r = 0; r < board.rowSize; ++r)
        for (int c = 0; c < board.columnSize; ++c)
            for (const Position& d : BoardCreator::kDirections)
                for (const Word& f : filter) {
                    bool spells = true;
                    for (int k = 0; k < static_cast<int>(f.size()) && spells; ++k) {
                        const Position p{r + k * d.row, c + k * d.col};
                        spells = board.Inside(p) && board.At(p) == f[k];
                    }
                    if (spells) return true;
                }
    return false;
}

TEST(BoardCreator, AWordAsLongAsTheOnlyRowLiesForwardsOrBackwards) {
    std::set<Word> rows;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const auto result = BoardCreator::Generate(Config(1, 5, {u"apple"}), seed);
        ASSERT_TRUE(result.board);
        ASSERT_EQ(result.board->usedWords, std::vector<Word>{u"apple"});
        const WordPlacement& p = result.board->wordPlacements.front();
        EXPECT_EQ(p.verticalDirection, 0);
        rows.insert(Row(*result.board, 0));
    }
    EXPECT_EQ(rows, (std::set<Word>{u"apple", u"elppa"}));
}

TEST(BoardCreator, AWordCannotLieEntirelyOnLettersAlreadyPlaced) {
    const auto result = BoardCreator::Generate(Config(1, 3, {u"cat", u"at"}), 5);
    ASSERT_TRUE(result.board);
    EXPECT_EQ(result.board->usedWords, std::vector<Word>{u"cat"});
    EXPECT_EQ(result.board->wordPlacements.size(), 1u);
}

TEST(BoardCreator, AWordMayCrossAnother) {
    // On 3 x 3 "cat" and "tea" can only both fit by sharing the t.
    int crossed = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const auto result = BoardCreator::Generate(Config(3, 3, {u"cat", u"toe", u"tea"}), seed);
        ASSERT_TRUE(result.board);
        crossed += result.board->usedWords.size() == 3;
    }
    EXPECT_GT(crossed, 0);
}

TEST(BoardCreator, NoBoardWhenEveryFillerLetterMakesAFilterWord) {
    CapturingLogSink log;
    const auto result = BoardCreator::Generate(Config(1, 3, {u"b"}, {u"a"}, u"a"), 1);
    EXPECT_FALSE(result.board);
    EXPECT_TRUE(log.Contains(BoardCreator::kFillFailedError));
}

TEST(BoardCreator, APlacementThatSpellsAFilterWordIsUndone) {
    // "ab" always reads "ba" the other way, so it can never be placed.
    const auto result = BoardCreator::Generate(Config(2, 2, {u"ab"}, {u"ba"}, u"c"), 3);
    ASSERT_TRUE(result.board);
    EXPECT_TRUE(result.board->usedWords.empty());
    EXPECT_EQ(Row(*result.board, 0) + Row(*result.board, 1), u"cccc");
}

TEST(BoardCreator, TheFillerNeverMakesAFilterWord) {
    // A small alphabet and tight filter words: the filler has to dodge them at almost every cell, and now
    // and then a cell has no letter left (that board is refused, never delivered with a filter word).
    CapturingLogSink log;
    const std::vector<Word> filter{u"ab", u"cab", u"bcb"};
    int boards = 0;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const auto result = BoardCreator::Generate(Config(5, 6, {u"aac", u"bbc"}, filter, u"abc"), seed);
        if (!result.board) continue;
        ++boards;
        EXPECT_FALSE(AnyFilterWord(*result.board, filter)) << seed;
        for (const auto& row : result.board->boardCharacters)
            for (Letter c : row) EXPECT_NE(c, Board::BlankChar);
    }
    EXPECT_GT(boards, 0);
}

TEST(BoardCreator, PlacementsSpellTheirWordsAndDifferBetweenRuns) {
    const std::vector<Word> words{u"planet", u"comet", u"orbit", u"moon", u"star", u"sun"};
    std::set<std::vector<std::vector<Letter>>> grids;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const auto result = BoardCreator::Generate(Config(8, 8, words), seed);
        ASSERT_TRUE(result.board);
        const Board& board = *result.board;
        EXPECT_EQ(board.usedWords.size(), words.size());
        for (const WordPlacement& p : board.wordPlacements)
            for (std::size_t k = 0; k < p.word.size(); ++k)
                EXPECT_EQ(board.At({p.startingPosition.row + int(k) * p.verticalDirection,
                                    p.startingPosition.col + int(k) * p.horizontalDirection}),
                          p.word[k]);
        grids.insert(board.boardCharacters);
    }
    EXPECT_EQ(grids.size(), 5u);
}

TEST(BoardCreator, ABudgetOfZeroStillRunsOneAttemptAndEmptyWordsAreSkipped) {
    CapturingLogSink log;
    BoardConfig config = Config(1, 3, {u"", u"toolong", u"ok"});
    config.algoTimeoutInMilliseconds = 0;
    const auto result = BoardCreator::Generate(config, 2);
    EXPECT_EQ(result.attempts, 1);
    ASSERT_TRUE(result.board);
    EXPECT_EQ(result.board->usedWords, std::vector<Word>{u"ok"});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(BoardCreator::kEmptyWordWarning));
}

TEST(BoardCreator, ABoardWithoutCellsIsRefused) {
    CapturingLogSink log;
    EXPECT_FALSE(BoardCreator::Generate(Config(0, 4, {u"a"}), 1).board);
}

// Runs the poller until `done` or a generous real-time limit (a hang, not a speed check).
template <class Done>
void PollUntil(AsyncBoardCreator& creator, Done done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        creator.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(AsyncBoardCreator, HandsTheBoardBackOnThePollingThread) {
    AsyncBoardCreator creator;
    std::optional<Board> delivered;
    std::thread::id where;
    creator.CreateBoard(Config(4, 4, {u"ab"}), 1, [&](std::optional<Board> board) {
        delivered = std::move(board);
        where = std::this_thread::get_id();
    });
    PollUntil(creator, [&] { return delivered.has_value(); });
    ASSERT_TRUE(delivered);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_FALSE(creator.Busy());
}

TEST(AsyncBoardCreator, ASupersededBoardNeverReplacesTheNewerOne) {
    AsyncBoardCreator creator;
    std::vector<int> calls;
    // The first request cannot place its word, so it keeps trying for its whole budget.
    BoardConfig slow = Config(2, 2, {u"abcdef"});
    slow.algoTimeoutInMilliseconds = 300;
    creator.CreateBoard(slow, 1, [&](std::optional<Board>) { calls.push_back(1); });
    creator.CreateBoard(Config(1, 2, {u"ab"}), 2, [&](std::optional<Board>) { calls.push_back(2); });
    PollUntil(creator, [&] { return !creator.Busy(); });
    EXPECT_EQ(calls, std::vector<int>{2});

    // And a quick first request finishing before a slow second one is dropped as well.
    calls.clear();
    creator.CreateBoard(Config(1, 2, {u"ab"}), 3, [&](std::optional<Board>) { calls.push_back(3); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    creator.CreateBoard(slow, 4, [&](std::optional<Board>) { calls.push_back(4); });
    PollUntil(creator, [&] { return !creator.Busy(); });
    EXPECT_EQ(calls, std::vector<int>{4});
}

TEST(AsyncBoardCreator, GoingAwayStopsTheWorkerAndCallsNothing) {
    bool called = false;
    {
        AsyncBoardCreator creator;
        BoardConfig endless = Config(2, 2, {u"abcdef"});
        endless.algoTimeoutInMilliseconds = 60'000;
        creator.CreateBoard(endless, 1, [&](std::optional<Board>) { called = true; });
    }
    EXPECT_FALSE(called);
}

TEST(AsyncBoardCreator, AnEmptyWordListIsRefused) {
    CapturingLogSink log;
    AsyncBoardCreator creator;
    EXPECT_EQ(creator.CreateBoard(Config(3, 3, {u""}), 1, [](std::optional<Board>) {}), 0u);
    EXPECT_FALSE(creator.Busy());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace qb::word_search
