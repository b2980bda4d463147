#include "games/checkers/ExpertPlayer.h"

#include <algorithm>

namespace qb::checkers {
namespace {

constexpr int kManValue = 100;
constexpr int kKingValue = 300;  // a flying king sweeps whole diagonals
constexpr std::uint8_t kExact = 1, kLower = 2, kUpper = 3;
constexpr int kMate = ExpertPlayer::kWin - 1000;  // scores beyond this are wins or losses in so many plies

int ToTable(int score, int ply) {
    return score > kMate ? score + ply : score < -kMate ? score - ply : score;
}
int FromTable(int score, int ply) {
    return score > kMate ? score - ply : score < -kMate ? score + ply : score;
}

}  // namespace

ExpertPlayer::ExpertPlayer(int tableBits)
    : _table(std::size_t{1} << std::clamp(tableBits, 10, 26)),
      _lists(kMaxPly + 1),
      _history(static_cast<std::size_t>(CheckersPosition::kMaxSize * CheckersPosition::kMaxSize *
                                        CheckersPosition::kMaxSize * CheckersPosition::kMaxSize),
               0) {
    for (auto& list : _lists) list.reserve(32);
}

int ExpertPlayer::Evaluate(const CheckersPosition& position) {
    const int n = position.Size();
    const int low = n / 4, high = n - n / 4;
    int score = 0, white = 0, black = 0;
    bool whiteMen = false, blackMen = false;
    for (int row = 0; row < n; ++row)
        for (int column = (row % 2); column < n; column += 2) {
            const std::int8_t piece = position.At(column, row);
            if (piece == kEmpty) continue;
            const bool centre = column >= low && column < high && row >= low && row < high;
            if (piece == kWhiteMan || piece == kBlackMan) {
                const bool isWhite = piece > 0;
                const int advance = isWhite ? row : n - 1 - row;
                int value = kManValue + advance * 28 / std::max(1, n - 2) + (centre ? 5 : 0);
                if (advance == 0) value += 10;  // guards the crowning row
                (isWhite ? whiteMen : blackMen) = true;
                score += isWhite ? value : -value;
                (isWhite ? white : black) += 1;
            } else {
                const int value = kKingValue + (centre ? 10 : 0);
                score += piece > 0 ? value : -value;
                (piece > 0 ? white : black) += 3;
            }
        }
    // The back-row bonus only matters while the other side still has men to crown.
    if (!blackMen)
        for (int column = 0; column < n; column += 2)
            if (position.At(column, 0) == kWhiteMan) score -= 10;
    if (!whiteMen)
        for (int column = (n - 1) % 2; column < n; column += 2)
            if (position.At(column, n - 1) == kBlackMan) score += 10;
    // Ahead, trading down is worth something: the same lead counts more on an emptier board.
    if (white + black > 0) score += (white - black) * 60 / (white + black);
    return score * position.Side();
}

std::vector<Turn>& ExpertPlayer::List(int ply) {
    return _lists[static_cast<std::size_t>(std::min(ply, kMaxPly))];
}

bool ExpertPlayer::OutOfTime() {
    if (_aborted) return true;
    if (_maxNodes != 0 && _nodes >= _maxNodes) return _aborted = true;
    if ((_nodes & 1023) == 0 &&
        ((_maxNodes == 0 && std::chrono::steady_clock::now() >= _deadline) || _stop.stop_requested()))
        _aborted = true;
    return _aborted;
}

void ExpertPlayer::PickNext(std::vector<Turn>& turns, std::size_t from, std::uint32_t tableMove, int ply) {
    const int size = _position.Size();
    auto value = [&](const Turn& turn) -> std::int64_t {
        const std::uint32_t key = turn.Key();
        if (key == tableMove) return 1ll << 40;
        if (turn.captures > 0) return (1ll << 32) + turn.captures * 64 + (turn.promotes ? 1 : 0);
        if (ply < kMaxPly && key == _killers[ply][0]) return (1ll << 31) + 2;
        if (ply < kMaxPly && key == _killers[ply][1]) return (1ll << 31) + 1;
        if (turn.promotes) return 1ll << 30;
        return _history[static_cast<std::size_t>(turn.From() * size * size + turn.To())];
    };
    std::size_t best = from;
    std::int64_t bestValue = value(turns[from]);
    for (std::size_t i = from + 1; i < turns.size(); ++i)
        if (const std::int64_t v = value(turns[i]); v > bestValue) best = i, bestValue = v;
    if (best != from) std::swap(turns[from], turns[best]);
}

int ExpertPlayer::Quiesce(int alpha, int beta, int ply) {
    ++_nodes;
    if (OutOfTime()) return 0;
    if (!_position.HasCapture() || ply >= kMaxPly) {
        if (!_position.HasAnyTurn()) return -(kWin - ply);
        return Evaluate(_position);
    }
    // A capture is compulsory, so there is no standing pat: the side must take.
    std::vector<Turn>& turns = List(ply);
    _position.Turns(turns);
    int best = -kWin;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        PickNext(turns, i, 0, ply);
        const Turn turn = turns[i];
        _position.Play(turn);
        const int score = -Quiesce(-beta, -alpha, ply + 1);
        _position.Undo(turn);
        if (_aborted) return 0;
        best = std::max(best, score);
        alpha = std::max(alpha, score);
        if (alpha >= beta) break;
    }
    return best;
}

int ExpertPlayer::Search(int depth, int alpha, int beta, int ply) {
    if (depth <= 0 || ply >= kMaxPly) return Quiesce(alpha, beta, ply);
    ++_nodes;
    if (OutOfTime()) return 0;

    Entry& entry = Slot(_position.Key());
    std::uint32_t tableMove = 0;
    if (entry.key == _position.Key()) {
        tableMove = entry.move;
        if (entry.depth >= depth) {
            const int score = FromTable(entry.score, ply);
            if (entry.bound == kExact || (entry.bound == kLower && score >= beta) ||
                (entry.bound == kUpper && score <= alpha))
                return score;
        }
    }

    std::vector<Turn>& turns = List(ply);
    _position.Turns(turns);
    if (turns.empty()) return -(kWin - ply);
    // A forced reply (often a capture) costs no depth, so a line never ends in the middle of an exchange.
    const int childDepth = turns.size() == 1 ? depth : depth - 1;

    const int alphaBefore = alpha;
    int best = -kWin;
    std::uint32_t bestMove = 0;
    const int size = _position.Size();
    for (std::size_t i = 0; i < turns.size(); ++i) {
        PickNext(turns, i, tableMove, ply);
        const Turn turn = turns[i];
        _position.Play(turn);
        int score;
        if (i == 0) {
            score = -Search(childDepth, -beta, -alpha, ply + 1);
        } else {
            score = -Search(childDepth, -alpha - 1, -alpha, ply + 1);
            if (score > alpha && score < beta && !_aborted)
                score = -Search(childDepth, -beta, -alpha, ply + 1);
        }
        _position.Undo(turn);
        if (_aborted) return 0;
        if (score > best) best = score, bestMove = turn.Key();
        if (score > alpha) alpha = score;
        if (alpha >= beta) {
            if (turn.captures == 0) {
                if (ply < kMaxPly && _killers[ply][0] != turn.Key()) {
                    _killers[ply][1] = _killers[ply][0];
                    _killers[ply][0] = turn.Key();
                }
                std::int32_t& h = _history[static_cast<std::size_t>(turn.From() * size * size + turn.To())];
                h = std::min(h + depth * depth, 1 << 28);
            }
            break;
        }
    }

    if (entry.key != _position.Key() || entry.depth <= depth) {
        entry.key = _position.Key();
        entry.move = bestMove;
        entry.depth = static_cast<std::int8_t>(std::min(depth, 127));
        entry.score = static_cast<std::int16_t>(ToTable(best, ply));
        entry.bound = best <= alphaBefore ? kUpper : best >= beta ? kLower : kExact;
    }
    return best;
}

ExpertChoice ExpertPlayer::Choose(const CheckersPosition& position, ExpertLimits limits,
                                  std::stop_token stop) {
    ExpertChoice choice;
    _position = position;
    _stop = stop;
    _nodes = 0;
    _maxNodes = limits.maxNodes;
    _aborted = false;
    const auto start = std::chrono::steady_clock::now();
    _deadline = start + limits.budget;
    for (auto& killers : _killers) killers[0] = killers[1] = 0;
    for (std::int32_t& h : _history) h /= 8;

    std::vector<Turn> root;
    _position.Turns(root);
    if (root.empty()) return choice;
    choice.found = true;
    choice.turn = root.front();
    if (root.size() == 1) return choice;  // nothing to think about

    for (int depth = 1; depth <= limits.maxDepth; ++depth) {
        int alpha = -kWin - 1;
        const int beta = kWin + 1;
        int best = -kWin - 1;
        std::size_t bestIndex = 0;
        bool searchedOne = false;
        for (std::size_t i = 0; i < root.size(); ++i) {
            _position.Play(root[i]);
            int score;
            if (i == 0) {
                score = -Search(depth - 1, -beta, -alpha, 1);
            } else {
                score = -Search(depth - 1, -alpha - 1, -alpha, 1);
                if (score > alpha && !_aborted) score = -Search(depth - 1, -beta, -alpha, 1);
            }
            _position.Undo(root[i]);
            if (_aborted) break;
            searchedOne = true;
            if (score > best) best = score, bestIndex = i;
            alpha = std::max(alpha, score);
        }
        // An unfinished iteration still counts once it has searched the previous best (it goes first).
        if (searchedOne) {
            std::rotate(root.begin(), root.begin() + static_cast<std::ptrdiff_t>(bestIndex),
                        root.begin() + static_cast<std::ptrdiff_t>(bestIndex) + 1);
            choice.turn = root.front();
            choice.score = best;
        }
        if (_aborted) break;
        choice.depth = depth;
        if (best > kMate || best < -kMate) break;  // the result is settled
        // Another iteration costs several times this one: do not start what cannot finish.
        if (_maxNodes == 0 && std::chrono::steady_clock::now() - start > limits.budget / 3) break;
    }
    choice.nodes = _nodes;
    return choice;
}

}  // namespace qb::checkers
