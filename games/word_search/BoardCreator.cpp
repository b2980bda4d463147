#include "games/word_search/BoardCreator.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Log.h"

namespace qb::word_search {

namespace {
template <class T>
T TakeRandom(std::vector<T>& items, Rng& random) {
    const int index = random.Next(static_cast<int>(items.size()));
    T item = items[index];
    items.erase(items.begin() + index);
    return item;
}
}  // namespace

GenerationResult BoardCreator::Generate(const BoardConfig& config, std::uint64_t seed, std::stop_token stop) {
    GenerationResult result;
    if (config.rowSize <= 0 || config.columnSize <= 0) {
        Log::Warning("WordSearch", "A board needs at least one row and one column; none was made.");
        return result;
    }
    BoardConfig sorted = config;
    std::stable_sort(sorted.words.begin(), sorted.words.end(),
                     [](const Word& a, const Word& b) { return a.size() > b.size(); });
    // Empty words are dropped once here rather than warned about on every attempt.
    for (const Word& word : sorted.words)
        if (word.empty()) Log::Warning(kEmptyWordWarning);
    std::erase_if(sorted.words, [](const Word& word) { return word.empty(); });
    const std::size_t placeable = sorted.words.size();

    Rng random(seed);
    const auto started = std::chrono::steady_clock::now();
    const auto budget = std::chrono::milliseconds(config.algoTimeoutInMilliseconds);
    std::optional<Board> best;
    do {
        if (stop.stop_requested()) {
            result.stopped = true;
            return result;
        }
        Board attempt = PlaceWordsOnBoard(sorted, random);
        ++result.attempts;
        if (!best || attempt.usedWords.size() > best->usedWords.size()) best = std::move(attempt);
        if (best->usedWords.size() == placeable) break;
    } while (std::chrono::steady_clock::now() - started < budget);

    if (!FillBlanks(sorted, random, *best)) {
        Log::Error(kFillFailedError);
        return result;
    }
    result.board = std::move(best);
    return result;
}

Board BoardCreator::PlaceWordsOnBoard(const BoardConfig& config, Rng& random) {
    Board board = Board::Empty(config.rowSize, config.columnSize);
    for (const Word& word : config.words) {
        if (word.empty()) {
            Log::Warning(kEmptyWordWarning);
            continue;
        }
        PlaceWordOnBoard(config, random, board, word);
    }
    return board;
}

bool BoardCreator::PlaceWordOnBoard(const BoardConfig& config, Rng& random, Board& board, const Word& word) {
    std::vector<Position> starts = GetPossibleBoardIndices(board, word.front());
    const int last = static_cast<int>(word.size()) - 1;
    std::vector<Position> written;
    while (!starts.empty()) {
        const Position start = TakeRandom(starts, random);
        std::vector<Position> directions(kDirections.begin(), kDirections.end());
        while (!directions.empty()) {
            const Position d = TakeRandom(directions, random);
            if (!board.Inside({start.row + last * d.row, start.col + last * d.col})) continue;
            bool fits = true;
            bool anyEmpty = false;
            for (int k = 0; k <= last && fits; ++k) {
                const Letter here = board.At({start.row + k * d.row, start.col + k * d.col});
                anyEmpty = anyEmpty || here == Board::BlankChar;
                fits = here == Board::BlankChar || here == word[k];
            }
            if (!fits || !anyEmpty) continue;

            written.clear();
            for (int k = 0; k <= last; ++k) {
                const Position p{start.row + k * d.row, start.col + k * d.col};
                if (board.At(p) != Board::BlankChar) continue;
                board.At(p) = word[k];
                written.push_back(p);
            }
            bool filtered = false;
            for (int k = 0; k <= last && !filtered; ++k)
                filtered = CheckForFilterWord(config, board, {start.row + k * d.row, start.col + k * d.col});
            if (filtered) {
                for (const Position& p : written) board.At(p) = Board::BlankChar;
                continue;
            }
            board.wordPlacements.push_back({word, start, d.row, d.col});
            board.usedWords.push_back(word);
            return true;
        }
    }
    return false;
}

std::vector<Position> BoardCreator::GetPossibleBoardIndices(const Board& board, Letter first) {
    std::vector<Position> cells;
    for (int r = 0; r < board.rowSize; ++r)
        for (int c = 0; c < board.columnSize; ++c) {
            const Letter here = board.At({r, c});
            if (here == Board::BlankChar || here == first) cells.push_back({r, c});
        }
    return cells;
}

bool BoardCreator::CheckForFilterWord(const BoardConfig& config, const Board& board, Position position) {
    const Letter c = board.At(position);
    if (c == Board::BlankChar) return false;
    for (const Word& filter : config.filterWords) {
        const int length = static_cast<int>(filter.size());
        for (int i = 0; i < length; ++i) {
            if (filter[i] != c) continue;
            for (const Position& d : kDirections) {
                bool spells = true;
                for (int k = 0; k < length && spells; ++k) {
                    const Position p{position.row + (k - i) * d.row, position.col + (k - i) * d.col};
                    spells = board.Inside(p) && board.At(p) == filter[k];
                }
                if (spells) return true;
            }
        }
    }
    return false;
}

bool BoardCreator::FillBlanks(const BoardConfig& config, Rng& random, Board& board) {
    for (int r = 0; r < board.rowSize; ++r)
        for (int c = 0; c < board.columnSize; ++c) {
            const Position p{r, c};
            if (board.At(p) != Board::BlankChar) continue;
            std::vector<Letter> candidates(config.randomCharacters.begin(), config.randomCharacters.end());
            bool placed = false;
            while (!candidates.empty() && !placed) {
                board.At(p) = TakeRandom(candidates, random);
                placed = !CheckForFilterWord(config, board, p);
            }
            if (!placed) {
                board.At(p) = Board::BlankChar;
                return false;
            }
        }
    return true;
}

}  // namespace qb::word_search
