#include "games/solitaire/DealSolver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <queue>

#include "games/solitaire/FreecellRules.h"
#include "games/solitaire/SolitaireTable.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace qb::solitaire {

namespace {

using Code = std::uint8_t;
constexpr Code kUp = 0x80;
inline int Rank(Code c) {
    return c & 0x0F;
}
inline int Suit(Code c) {
    return (c >> 4) & 0x03;
}
inline bool Red(Code c) {
    return (Suit(c) & 1) != 0;  // hearts 1, diamonds 3
}
inline Code Plain(Code c) {
    return static_cast<Code>(c & ~kUp);
}
inline Code MakeCode(int rank, int suit) {
    return static_cast<Code>(rank | (suit << 4));
}

std::string CardName(int rank, int suit) {
    static const char* kRanks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = {'S', 'H', 'C', 'D'};
    return std::string(kRanks[rank & 15]) + kSuits[suit & 3];
}

std::string PlaceName(SolvePlace place, int index) {
    switch (place) {
        case SolvePlace::Pile:
            return "Pile " + std::to_string(index + 1);
        case SolvePlace::Waste:
            return "Waste";
        case SolvePlace::Cell:
            return "Free cell";
        case SolvePlace::Foundation:
            return "Foundation";
        case SolvePlace::Stock:
            return "Stock";
    }
    return {};
}

// ---- hashing and the memory of positions seen ----

inline std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 31;
    h *= 0x7fb5d329728ea185ULL;
    h ^= h >> 27;
    h *= 0x81dadef4bc2dd44dULL;
    h ^= h >> 33;
    return h;
}

// Insertion sort: a handful of items, and no bounds warnings from the library's sort on tiny arrays.
template <class T>
void SortSmall(T* a, int n) {
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && a[j] < a[j - 1]; --j) std::swap(a[j], a[j - 1]);
}

inline std::uint64_t HashBytes(const Code* p, int n, std::uint64_t h = 0x9E3779B97F4A7C15ULL) {
    for (int i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ULL;
    return Mix(h ^ static_cast<std::uint64_t>(n));
}

// The first n of 24 bytes, eight at a time (the bytes past n are not looked at): quicker than byte by
// byte, and the hashing is most of a Klondike search's time.
inline std::uint64_t HashWords(const Code (&p)[24], int n, std::uint64_t h) {
    h = (h ^ static_cast<std::uint64_t>(n)) * 0x9E3779B97F4A7C15ULL;
    for (int at = 0; at < n; at += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + at, 8);
        if (n - at < 8) w &= (1ULL << (8 * (n - at))) - 1;
        h = (h ^ w) * 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
    }
    return Mix(h);
}

// Open addressing over 64-bit keys; 0 marks an empty slot. Its look-ups land anywhere in tens of
// megabytes, so on Linux the table asks for large memory pages: far fewer address-translation misses.
class SeenSet {
  public:
    SeenSet() : _slots(Allocate(1 << 16)), _size(1 << 16) {}
    bool Insert(std::uint64_t key) {
        if (key == 0) key = 1;
        if ((_count + 1) * 2 > _size) Grow();
        if (!Put(_slots.get(), _size, key)) return false;
        ++_count;
        return true;
    }

  private:
    struct Free {
        void operator()(std::uint64_t* p) const { std::free(p); }
    };
    using Slots = std::unique_ptr<std::uint64_t[], Free>;
    static Slots Allocate(size_t size) {
        constexpr size_t kLargePage = size_t{2} << 20;
        const size_t bytes = size * sizeof(std::uint64_t);
        const size_t align = bytes >= kLargePage ? kLargePage : 64;
        void* p = std::aligned_alloc(align, bytes);  // sizes are powers of two, so a multiple of align
        if (!p) throw std::bad_alloc();
#ifdef __linux__
        if (align == kLargePage) madvise(p, bytes, MADV_HUGEPAGE);  // only a hint: fine if refused
#endif
        std::memset(p, 0, bytes);
        return Slots(static_cast<std::uint64_t*>(p));
    }
    static bool Put(std::uint64_t* slots, size_t size, std::uint64_t key) {
        const size_t mask = size - 1;
        for (size_t i = key & mask;; i = (i + 1) & mask) {
            if (slots[i] == key) return false;
            if (slots[i] == 0) {
                slots[i] = key;
                return true;
            }
        }
    }
    void Grow() {
        const size_t size = _size * 2;
        Slots bigger = Allocate(size);
        for (size_t i = 0; i < _size; ++i)
            if (_slots[i]) Put(bigger.get(), size, _slots[i]);
        _slots = std::move(bigger);
        _size = size;
    }
    Slots _slots;
    size_t _size;
    size_t _count = 0;
};

// The steps one search move makes (a draw or two, the move itself, the foundation moves that follow).
// Its slots are left unset until used: one is made for every position searched.
struct StepList {
    static constexpr int kCapacity = 192;
    union Slot {
        Slot() {}
        SolveStep step;
    };
    std::array<Slot, kCapacity> slots;
    int size = 0;
    // The new position's key when the move generator worked it out from its parent's; 0 when not.
    std::uint64_t key = 0;
    void Push(const SolveStep& s) {
        if (size < kCapacity) slots[static_cast<size_t>(size++)].step = s;
    }
    const SolveStep* begin() const { return &slots[0].step; }
    const SolveStep* end() const { return begin() + size; }
};

SolveStep Move(SolvePlace from, int fromIndex, SolvePlace to, int toIndex, int count, Code card) {
    SolveStep s;
    s.from = from;
    s.fromIndex = static_cast<std::uint8_t>(fromIndex);
    s.to = to;
    s.toIndex = static_cast<std::uint8_t>(toIndex);
    s.count = static_cast<std::uint8_t>(count);
    s.rank = static_cast<std::uint8_t>(Rank(card));
    s.suit = static_cast<std::uint8_t>(Suit(card));
    return s;
}

SolveStep Click() {
    return SolveStep{};
}

// ---- Freecell ----

struct FcBoard {
    static constexpr int kDepth = 24;
    std::uint8_t len[8];
    Code col[8][kDepth];
    Code cell[4];
    std::uint8_t found[4];
    std::uint8_t cells;

    bool Won() const { return found[0] + found[1] + found[2] + found[3] == 52; }
    Code Top(int i) const { return len[i] ? col[i][len[i] - 1] : 0; }
    bool Fits(Code c, int j) const {
        if (!len[j]) return true;
        const Code t = Top(j);
        return Red(t) != Red(c) && Rank(t) == Rank(c) + 1;
    }
    bool ToFoundation(Code c) const { return c && found[Suit(c)] == Rank(c) - 1; }
    // No card still on the table could want to be built on this one.
    bool Safe(Code c) const {
        const int r = Rank(c);
        if (r <= 2) return true;
        const int other = Red(c) ? std::min(found[0], found[2]) : std::min(found[1], found[3]);
        return other >= r - 1;
    }
    // The ordered run on top of pile i.
    int RunLength(int i) const {
        int n = len[i] ? 1 : 0;
        while (n < len[i]) {
            const Code a = col[i][len[i] - n - 1], b = col[i][len[i] - n];
            if (Red(a) == Red(b) || Rank(a) != Rank(b) + 1) break;
            ++n;
        }
        return n;
    }
    std::uint64_t Key() const {
        std::uint64_t h[8];
        for (int i = 0; i < 8; ++i) h[i] = HashBytes(col[i], len[i]);
        SortSmall(h, 8);
        Code c[4];
        std::copy(cell, cell + 4, c);
        SortSmall(c, cells);
        std::uint64_t key = HashBytes(c, cells);
        for (std::uint64_t x : h) key = Mix(key ^ x) + 0x9E3779B97F4A7C15ULL;
        return key;
    }
    // w: cards left, cards above a lower card, cards above the next foundation cards, free cells used,
    // empty piles.
    int Cost(const int* w) const {
        int buried = 0, cellsUsed = 0, empty = 0, depth = 0;
        for (int i = 0; i < 8; ++i) {
            if (!len[i]) ++empty;
            int lowest = 99;
            for (int k = 0; k < len[i]; ++k) {
                const int r = Rank(col[i][k]);
                if (r > lowest) ++buried;
                lowest = std::min(lowest, r);
                // Cards above the next card each foundation wants.
                if (found[Suit(col[i][k])] == r - 1) depth += len[i] - 1 - k;
            }
        }
        for (int k = 0; k < cells; ++k) cellsUsed += cell[k] ? 1 : 0;
        const int left = 52 - found[0] - found[1] - found[2] - found[3];
        return w[0] * left + w[1] * buried + w[2] * depth + w[3] * cellsUsed - w[4] * empty;
    }
};

struct FcPacked {
    Code cards[52];
    std::uint8_t len[8];
    Code cell[4];
    std::uint8_t found[4];
};

void Pack(const FcBoard& b, FcPacked& p) {
    int at = 0;
    for (int i = 0; i < 8; ++i) {
        std::memcpy(p.cards + at, b.col[i], b.len[i]);
        at += b.len[i];
        p.len[i] = b.len[i];
    }
    std::memcpy(p.cell, b.cell, 4);
    std::memcpy(p.found, b.found, 4);
}

void Unpack(const FcPacked& p, FcBoard& b, int cells) {
    int at = 0;
    for (int i = 0; i < 8; ++i) {
        b.len[i] = p.len[i];
        std::memcpy(b.col[i], p.cards + at, p.len[i]);
        at += p.len[i];
    }
    std::memcpy(b.cell, p.cell, 4);
    std::memcpy(b.found, p.found, 4);
    b.cells = static_cast<std::uint8_t>(cells);
}

void AutoPlay(FcBoard& b, StepList& steps) {
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < 8; ++i) {
            const Code c = b.Top(i);
            if (c && b.ToFoundation(c) && b.Safe(c)) {
                --b.len[i];
                ++b.found[Suit(c)];
                steps.Push(Move(SolvePlace::Pile, i, SolvePlace::Foundation, Suit(c), 1, c));
                moved = true;
            }
        }
        for (int k = 0; k < b.cells; ++k) {
            const Code c = b.cell[k];
            if (c && b.ToFoundation(c) && b.Safe(c)) {
                b.cell[k] = 0;
                ++b.found[Suit(c)];
                steps.Push(Move(SolvePlace::Cell, k, SolvePlace::Foundation, Suit(c), 1, c));
                moved = true;
            }
        }
    }
}

template <class Emit>
void Expand(const FcBoard& s, Emit&& emit) {
    int freeCells = 0, empty = 0, firstCell = -1;
    for (int k = 0; k < s.cells; ++k)
        if (!s.cell[k]) {
            ++freeCells;
            if (firstCell < 0) firstCell = k;
        }
    for (int i = 0; i < 8; ++i) empty += s.len[i] ? 0 : 1;
    // What single moves through free cells and empty piles can carry.
    const int toCard = (freeCells + 1) << empty;
    const int toEmpty = empty ? (freeCells + 1) << (empty - 1) : 0;
    StepList steps;
    auto finish = [&](FcBoard& n) {
        AutoPlay(n, steps);
        emit(n, steps);
    };
    for (int i = 0; i < 8; ++i) {
        const Code c = s.Top(i);
        if (c && s.ToFoundation(c)) {
            FcBoard n = s;
            --n.len[i];
            ++n.found[Suit(c)];
            steps.size = 0;
            steps.Push(Move(SolvePlace::Pile, i, SolvePlace::Foundation, Suit(c), 1, c));
            finish(n);
        }
    }
    for (int k = 0; k < s.cells; ++k) {
        const Code c = s.cell[k];
        if (c && s.ToFoundation(c)) {
            FcBoard n = s;
            n.cell[k] = 0;
            ++n.found[Suit(c)];
            steps.size = 0;
            steps.Push(Move(SolvePlace::Cell, k, SolvePlace::Foundation, Suit(c), 1, c));
            finish(n);
        }
    }
    // Runs between piles: onto a card, then into one empty pile.
    for (int i = 0; i < 8; ++i) {
        if (!s.len[i]) continue;
        const int run = s.RunLength(i);
        const Code top = s.Top(i);
        bool emptyDone = false;
        for (int j = 0; j < 8; ++j) {
            if (j == i) continue;
            if (s.len[j]) {
                const Code t = s.Top(j);
                const int n = Rank(t) - Rank(top);
                if (n < 1 || n > run || n > toCard) continue;
                const Code c = s.col[i][s.len[i] - n];
                if (Red(c) == Red(t)) continue;
                FcBoard m = s;
                std::memcpy(m.col[j] + m.len[j], s.col[i] + s.len[i] - n, static_cast<size_t>(n));
                m.len[j] = static_cast<std::uint8_t>(m.len[j] + n);
                m.len[i] = static_cast<std::uint8_t>(m.len[i] - n);
                steps.size = 0;
                steps.Push(Move(SolvePlace::Pile, i, SolvePlace::Pile, j, n, c));
                finish(m);
            } else if (!emptyDone) {
                emptyDone = true;
                const int most = std::min(run, toEmpty);
                for (int n = most; n >= 1; --n) {
                    if (n == s.len[i]) continue;  // the whole pile: nothing changes
                    const Code c = s.col[i][s.len[i] - n];
                    FcBoard m = s;
                    std::memcpy(m.col[j], s.col[i] + s.len[i] - n, static_cast<size_t>(n));
                    m.len[j] = static_cast<std::uint8_t>(n);
                    m.len[i] = static_cast<std::uint8_t>(m.len[i] - n);
                    steps.size = 0;
                    steps.Push(Move(SolvePlace::Pile, i, SolvePlace::Pile, j, n, c));
                    finish(m);
                }
            }
        }
    }
    // Free cells back to the piles.
    for (int k = 0; k < s.cells; ++k) {
        const Code c = s.cell[k];
        if (!c) continue;
        bool emptyDone = false;
        for (int j = 0; j < 8; ++j) {
            if (!s.Fits(c, j)) continue;
            if (!s.len[j]) {
                if (emptyDone) continue;
                emptyDone = true;
            }
            FcBoard m = s;
            m.col[j][m.len[j]++] = c;
            m.cell[k] = 0;
            steps.size = 0;
            steps.Push(Move(SolvePlace::Cell, k, SolvePlace::Pile, j, 1, c));
            finish(m);
        }
    }
    // A top card into a free cell.
    if (firstCell >= 0)
        for (int i = 0; i < 8; ++i) {
            if (!s.len[i]) continue;
            const Code c = s.Top(i);
            FcBoard m = s;
            --m.len[i];
            m.cell[firstCell] = c;
            steps.size = 0;
            steps.Push(Move(SolvePlace::Pile, i, SolvePlace::Cell, firstCell, 1, c));
            finish(m);
        }
}

// ---- Klondike ----

struct KlBoard {
    static constexpr int kDepth = 24;
    std::uint8_t len[7], down[7];
    Code pile[7][kDepth];          // without the face-up bit; the first down[i] are face down
    Code talon[24];                // the waste bottom to top, then the stock top to bottom
    std::uint8_t talonLen, split;  // talon[0 .. split) is the waste
    std::uint8_t found[4];
    std::uint8_t draw;

    bool Won() const { return found[0] + found[1] + found[2] + found[3] == 52; }
    bool ToFoundation(Code c) const { return found[Suit(c)] == Rank(c) - 1; }
    // No card could ever want to be built on this one: both cards that fit on it are on their
    // foundations, and so is the other card that could want one of those brought back down.
    bool Safe(Code c) const {
        const int r = Rank(c);
        if (r <= 2) return true;
        const int other = Red(c) ? std::min(found[0], found[2]) : std::min(found[1], found[3]);
        return other >= r - 1 && (r == 3 || found[Suit(c) ^ 2] >= r - 2);
    }
    bool Fits(Code c, int j) const {
        if (!len[j]) return Rank(c) == 13;
        const Code t = pile[j][len[j] - 1];
        return len[j] > down[j] && Red(t) != Red(c) && Rank(t) == Rank(c) + 1;
    }
    void Uncover(int i) {
        if (len[i] && down[i] >= len[i]) down[i] = static_cast<std::uint8_t>(len[i] - 1);
    }
    std::uint64_t PileHash(int i) const { return HashWords(pile[i], len[i], 0x51ED27 + down[i]); }
    std::uint64_t TalonHash() const {
        // Drawing one card at a time, every split of the stock and waste can reach every other. Drawing
        // more, the splits the stock comes back to pass after pass (multiples of the draw, and the whole
        // talon as waste) reach each other too, so they are one position; only a split it leaves for good
        // is told apart.
        const bool cycles = draw == 1 || split % draw == 0 || split == talonLen;
        return HashWords(talon, talonLen, cycles ? 7 : 7 + split * 131);
    }
    std::uint64_t Key() const {
        // A sum of the piles' hashes does not care about their order (and, unlike a sort, takes no
        // branches the processor guesses wrong).
        std::uint64_t piles = 0;
        for (int i = 0; i < 7; ++i) piles += PileHash(i);
        return Mix(TalonHash() ^ piles);
    }
    // w: face-down cards, cards left, cards in the stock and waste.
    int Cost(const int* w) const {
        int downs = 0;
        for (int i = 0; i < 7; ++i) downs += down[i];
        const int left = 52 - found[0] - found[1] - found[2] - found[3];
        return w[0] * downs + w[1] * left + w[2] * talonLen;
    }
};

void AutoPlay(KlBoard& b, StepList& steps) {
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < 7; ++i) {
            if (!b.len[i]) continue;
            const Code c = b.pile[i][b.len[i] - 1];
            if (b.ToFoundation(c) && b.Safe(c)) {
                --b.len[i];
                b.Uncover(i);
                ++b.found[Suit(c)];
                steps.Push(Move(SolvePlace::Pile, i, SolvePlace::Foundation, Suit(c), 1, c));
                moved = true;
            }
        }
        if (b.split) {
            const Code c = b.talon[b.split - 1];
            if (b.ToFoundation(c) && b.Safe(c)) {
                std::memmove(b.talon + b.split - 1, b.talon + b.split,
                             static_cast<size_t>(b.talonLen - b.split));
                --b.talonLen;
                --b.split;
                ++b.found[Suit(c)];
                steps.Push(Move(SolvePlace::Waste, 0, SolvePlace::Foundation, Suit(c), 1, c));
                moved = true;
            }
        }
        // Drawing one card at a time, a card anywhere in the talon is a few clicks away.
        if (b.draw != 1 || moved) continue;
        for (int p = 1; p <= b.talonLen && !moved; ++p) {
            const Code c = b.talon[p - 1];
            if (!b.ToFoundation(c) || !b.Safe(c) || steps.size + 30 > StepList::kCapacity) continue;
            for (int q = b.split; q != p; q = q == b.talonLen ? 0 : q + 1) {
                SolveStep click = Click();
                click.toIndex = q == b.talonLen ? 1 : 0;  // 1: the waste turns over
                steps.Push(click);
            }
            std::memmove(b.talon + p - 1, b.talon + p, static_cast<size_t>(b.talonLen - p));
            --b.talonLen;
            b.split = static_cast<std::uint8_t>(p - 1);
            ++b.found[Suit(c)];
            steps.Push(Move(SolvePlace::Waste, 0, SolvePlace::Foundation, Suit(c), 1, c));
            moved = true;
        }
    }
}

template <class Emit>
void Expand(const KlBoard& s, Emit&& emit) {
    StepList steps;
    // A move changes two piles or a pile and the talon (and the automatic moves a few more): the key of
    // a new position rehashes only the parts whose length or face-down count differ from here. Cards
    // only leave or join the top of a pile, so a part of the same size is the same part.
    std::uint64_t pileHash[7], pileSum = 0;
    for (int i = 0; i < 7; ++i) pileSum += pileHash[i] = s.PileHash(i);
    const std::uint64_t talonHash = s.TalonHash();
    auto keyOf = [&](const KlBoard& n) {
        std::uint64_t piles = pileSum;
        for (int i = 0; i < 7; ++i)
            if (n.len[i] != s.len[i] || n.down[i] != s.down[i]) piles += n.PileHash(i) - pileHash[i];
        const bool sameTalon = n.talonLen == s.talonLen && n.split == s.split;
        const std::uint64_t key = Mix((sameTalon ? talonHash : n.TalonHash()) ^ piles);
#ifdef QB_CHECK_KEYS
        if (key != n.Key()) std::abort();
#endif
        return key;
    };
    auto finish = [&](KlBoard& n) {
        AutoPlay(n, steps);
        steps.key = keyOf(n);
        emit(n, steps);
    };
    int firstEmpty = -1;
    for (int j = 0; j < 7; ++j)
        if (!s.len[j]) {
            firstEmpty = j;
            break;
        }
    // The talon places the stock can bring to the top of the waste, in clicks from where it stands.
    int reach[25], reachClicks[25], reachCount = 0;
    {
        const int n = s.talonLen;
        int p = s.split, clicks = 0;
        bool seen[25] = {};
        while (true) {
            if (p > 0) {
                reach[reachCount] = p;
                reachClicks[reachCount++] = clicks;
            }
            seen[p] = true;
            if (n == 0) break;
            p = p == n ? 0 : std::min(p + s.draw, n);
            ++clicks;
            if (seen[p]) break;
        }
    }
    // Cards a player could pick up now: face up on a pile, reachable in the talon, on top of a foundation.
    bool available[64] = {};
    for (int i = 0; i < 7; ++i)
        for (int k = s.down[i]; k < s.len[i]; ++k) available[s.pile[i][k]] = true;
    for (int r = 0; r < reachCount; ++r) available[s.talon[reach[r] - 1]] = true;
    for (int suit = 0; suit < 4; ++suit)
        if (s.found[suit]) available[MakeCode(s.found[suit], suit)] = true;
    // A king that could move into an empty pile: one with cards under it, in the talon, on a foundation.
    bool kingWaits = false;
    for (int i = 0; i < 7; ++i)
        for (int k = std::max<int>(s.down[i], 1); k < s.len[i]; ++k) kingWaits |= Rank(s.pile[i][k]) == 13;
    for (int r = 0; r < reachCount; ++r) kingWaits |= Rank(s.talon[reach[r] - 1]) == 13;
    for (int suit = 0; suit < 4; ++suit) kingWaits |= s.found[suit] == 13;
    // Either card that could go onto c is where a player could pick it up.
    auto takes = [&](Code c) {
        const int r = Rank(c) - 1;
        if (r < 1) return false;
        const int a = Red(c) ? 0 : 1;
        return available[MakeCode(r, a)] || available[MakeCode(r, a + 2)];
    };
    // Could a card put onto c let a face-up card with cards under it leave its pile, directly or through
    // talon cards built down from c? (Drawing one, the only reason to lay a talon card out.)
    bool onPile[64] = {}, inTalon[64] = {};
    if (s.draw == 1) {
        for (int i = 0; i < 7; ++i)
            for (int k = s.down[i]; k < s.len[i]; ++k) onPile[s.pile[i][k]] = k > 0 || kingWaits;
        for (int r = 0; r < reachCount; ++r) inTalon[s.talon[reach[r] - 1]] = true;
        for (int suit = 0; suit < 4; ++suit)
            if (s.found[suit]) inTalon[MakeCode(s.found[suit], suit)] = true;
    }
    auto frees = [&](Code c) {
        for (int r = Rank(c) - 1, red = Red(c) ? 0 : 1; r >= 1; --r, red ^= 1) {
            const Code a = MakeCode(r, red), b = MakeCode(r, red + 2);
            if (onPile[a] || onPile[b]) return true;
            if (!inTalon[a] && !inTalon[b]) return false;
        }
        return false;
    };
    // The piles a card could go onto, lowest first: the two piles whose tops could take it, or the first
    // empty pile for a king (cheaper than trying every pile, and in the same order).
    int topAt[64];
    std::fill(std::begin(topAt), std::end(topAt), -1);
    for (int j = 0; j < 7; ++j)
        if (s.len[j]) topAt[s.pile[j][s.len[j] - 1]] = j;
    auto targets = [&](Code c, int(&out)[2]) {
        if (Rank(c) == 13) {
            out[0] = firstEmpty;
            return firstEmpty >= 0 ? 1 : 0;
        }
        const int red = Red(c) ? 0 : 1;
        int a = topAt[MakeCode(Rank(c) + 1, red)], b = topAt[MakeCode(Rank(c) + 1, red + 2)];
        if (a > b) std::swap(a, b);
        int count = 0;
        if (a >= 0) out[count++] = a;
        if (b >= 0) out[count++] = b;
        return count;
    };
    // Tableau tops to the foundations.
    for (int i = 0; i < 7; ++i) {
        if (!s.len[i]) continue;
        const Code c = s.pile[i][s.len[i] - 1];
        if (!s.ToFoundation(c)) continue;
        KlBoard n = s;
        --n.len[i];
        n.Uncover(i);
        ++n.found[Suit(c)];
        steps.size = 0;
        steps.Push(Move(SolvePlace::Pile, i, SolvePlace::Foundation, Suit(c), 1, c));
        finish(n);
    }
    // Runs between piles: a whole face-up part (it uncovers a card or empties the pile), or part of one
    // when the card it leaves on top can then go to its foundation or take a card waiting elsewhere
    // (otherwise the same move can wait until it can).
    for (int i = 0; i < 7; ++i) {
        for (int k = s.down[i]; k < s.len[i]; ++k) {
            const Code c = s.pile[i][k];
            if (k > s.down[i] && !s.ToFoundation(s.pile[i][k - 1])) continue;
            // A whole pile moved off leaves only an empty pile, which only a king can use.
            if (k == 0 && !kingWaits) continue;
            int to[2];
            const int targetCount = targets(c, to);
            for (int t = 0; t < targetCount; ++t) {
                const int j = to[t];
                if (j == i || (!s.len[j] && k == 0)) continue;
                KlBoard n = s;
                const int count = s.len[i] - k;
                std::memcpy(n.pile[j] + n.len[j], s.pile[i] + k, static_cast<size_t>(count));
                n.len[j] = static_cast<std::uint8_t>(n.len[j] + count);
                n.len[i] = static_cast<std::uint8_t>(k);
                n.Uncover(i);
                steps.size = 0;
                steps.Push(Move(SolvePlace::Pile, i, SolvePlace::Pile, j, count, c));
                finish(n);
            }
        }
    }
    // Every card the stock can bring to the top of the waste, with the clicks it takes.
    const int n = s.talonLen;
    for (int r = 0; r < reachCount; ++r) {
        const int p = reach[r], clicks = reachClicks[r];
        const Code c = s.talon[p - 1];
        auto play = [&](SolvePlace to, int toIndex) {
            KlBoard m = s;
            std::memmove(m.talon + p - 1, m.talon + p, static_cast<size_t>(n - p));
            m.talonLen = static_cast<std::uint8_t>(n - 1);
            m.split = static_cast<std::uint8_t>(p - 1);
            steps.size = 0;
            // Replay the clicks from the old split.
            int q = s.split;
            for (int k = 0; k < clicks; ++k) {
                SolveStep click = Click();
                click.toIndex = q == n ? 1 : 0;  // 1: the waste turns over
                steps.Push(click);
                q = q == n ? 0 : std::min(q + s.draw, n);
            }
            if (to == SolvePlace::Foundation) {
                ++m.found[Suit(c)];
            } else {
                m.pile[toIndex][m.len[toIndex]++] = c;
            }
            steps.Push(Move(SolvePlace::Waste, 0, to, toIndex, 1, c));
            finish(m);
        };
        if (s.ToFoundation(c)) play(SolvePlace::Foundation, Suit(c));
        // Drawing one card at a time any card of the talon can be had later just as well: it goes onto a pile
        // only when it starts a chain that lets a card leave a pile.
        if (s.draw == 1 && !frees(c)) continue;
        int to[2];
        const int targetCount = targets(c, to);
        for (int t = 0; t < targetCount; ++t) play(SolvePlace::Pile, to[t]);
    }
    // A foundation card back down, when a card waiting for it could then follow.
    for (int suit = 0; suit < 4; ++suit) {
        const int r = s.found[suit];
        if (r < 2) continue;
        const Code c = MakeCode(r, suit);
        if (s.Safe(c) || !takes(c)) continue;
        int to[2];
        const int targetCount = targets(c, to);
        for (int t = 0; t < targetCount; ++t) {
            const int j = to[t];
            KlBoard m = s;
            m.pile[j][m.len[j]++] = c;
            --m.found[suit];
            steps.size = 0;
            steps.Push(Move(SolvePlace::Foundation, suit, SolvePlace::Pile, j, 1, c));
            steps.key = keyOf(m);
            emit(m, steps);  // no automatic moves: they would only undo this one
        }
    }
}

// ---- Spider ----

struct SpBoard {
    static constexpr int kDepth = 80;
    std::uint8_t len[10], down[10];
    Code pile[10][kDepth];
    std::uint8_t stockLeft, runs;
    const Code* stock;  // bottom first, shared by every position of a search

    bool Won() const { return runs == 8; }
    bool SameRun(Code lower, Code upper) const {
        return Suit(lower) == Suit(upper) && Rank(lower) == Rank(upper) + 1;
    }
    int RunStart(int i) const {
        int k = len[i] - 1;
        while (k > down[i] && SameRun(pile[i][k - 1], pile[i][k])) --k;
        return k;
    }
    void Uncover(int i) {
        if (len[i] && down[i] >= len[i]) down[i] = static_cast<std::uint8_t>(len[i] - 1);
    }
    // A king-to-ace run of one suit on top leaves the table.
    void Complete(int i) {
        if (len[i] < 13 || Rank(pile[i][len[i] - 1]) != 1) return;
        const int start = len[i] - 13;
        if (start < down[i]) return;
        for (int k = start; k + 1 < len[i]; ++k)
            if (!SameRun(pile[i][k], pile[i][k + 1])) return;
        len[i] = static_cast<std::uint8_t>(start);
        ++runs;
        Uncover(i);
    }
    std::uint64_t Key() const {
        std::uint64_t h[10];
        for (int i = 0; i < 10; ++i) h[i] = HashBytes(pile[i], len[i], 0x51ED27 + down[i]);
        SortSmall(h, 10);
        std::uint64_t key = Mix(stockLeft + 1);
        for (std::uint64_t x : h) key = Mix(key ^ x) + 0x9E3779B97F4A7C15ULL;
        return key;
    }
    // w: runs still to complete, face-down cards, breaks in the face-up cards, empty piles, rows left
    // in the stock.
    int Cost(const int* w) const {
        int downs = 0, breaks = 0, empty = 0;
        for (int i = 0; i < 10; ++i) {
            downs += down[i];
            if (!len[i]) ++empty;
            for (int k = down[i]; k + 1 < len[i]; ++k)
                if (!SameRun(pile[i][k], pile[i][k + 1])) ++breaks;
        }
        return w[0] * (8 - runs) + w[1] * downs + w[2] * breaks - w[3] * empty + w[4] * stockLeft / 10;
    }
};

struct SpPacked {
    Code cards[104];
    std::uint8_t len[10], down[10];
    std::uint8_t stockLeft, runs;
};

void Pack(const SpBoard& b, SpPacked& p) {
    int at = 0;
    for (int i = 0; i < 10; ++i) {
        std::memcpy(p.cards + at, b.pile[i], b.len[i]);
        at += b.len[i];
        p.len[i] = b.len[i];
        p.down[i] = b.down[i];
    }
    p.stockLeft = b.stockLeft;
    p.runs = b.runs;
}

void Unpack(const SpPacked& p, SpBoard& b, const Code* stock) {
    int at = 0;
    for (int i = 0; i < 10; ++i) {
        b.len[i] = p.len[i];
        b.down[i] = p.down[i];
        std::memcpy(b.pile[i], p.cards + at, p.len[i]);
        at += p.len[i];
    }
    b.stockLeft = p.stockLeft;
    b.runs = p.runs;
    b.stock = stock;
}

template <class Emit>
void Expand(const SpBoard& s, Emit&& emit) {
    StepList steps;
    bool anyEmpty = false;
    int firstEmpty = -1;
    for (int j = 0; j < 10; ++j)
        if (!s.len[j]) {
            anyEmpty = true;
            if (firstEmpty < 0) firstEmpty = j;
        }
    // Moving the run off pile i from k leaves its parent card on top: worth it when a run of the parent's
    // suit and the next rank lower waits elsewhere to go onto it.
    int runStarts[10];
    for (int i = 0; i < 10; ++i) runStarts[i] = s.len[i] ? s.RunStart(i) : -1;
    auto enables = [&](int i, int k) {
        const Code parent = s.pile[i][k - 1];
        for (int j = 0; j < 10; ++j) {
            if (j == i || runStarts[j] < 0) continue;
            for (int m = runStarts[j]; m < s.len[j]; ++m) {
                const Code c = s.pile[j][m];
                if (Suit(c) == Suit(parent) && Rank(c) + 1 == Rank(parent)) return true;
            }
        }
        return false;
    };
    for (int i = 0; i < 10; ++i) {
        if (!s.len[i]) continue;
        const int runStart = s.RunStart(i);
        for (int k = runStart; k < s.len[i]; ++k) {
            const Code c = s.pile[i][k];
            const bool onParent = k > s.down[i] && Rank(s.pile[i][k - 1]) == Rank(c) + 1;
            for (int j = 0; j < 10; ++j) {
                if (j == i) continue;
                const bool empty = !s.len[j];
                if (empty) {
                    if (j != firstEmpty || k == 0) continue;
                } else if (Rank(s.pile[j][s.len[j] - 1]) != Rank(c) + 1) {
                    continue;
                }
                const bool sameSuit = !empty && Suit(s.pile[j][s.len[j] - 1]) == Suit(c);
                // Splitting a run, or leaving a card of the next rank, only pays when it builds a
                // longer run of one suit.
                if (k > runStart && !sameSuit) continue;
                if (onParent && (!sameSuit || Suit(s.pile[i][k - 1]) == Suit(c)) && !enables(i, k)) continue;
                const int count = s.len[i] - k;
                if (s.len[j] + count > SpBoard::kDepth) continue;
                SpBoard n = s;
                std::memcpy(n.pile[j] + n.len[j], s.pile[i] + k, static_cast<size_t>(count));
                n.len[j] = static_cast<std::uint8_t>(n.len[j] + count);
                n.len[i] = static_cast<std::uint8_t>(k);
                n.Uncover(i);
                n.Complete(j);
                steps.size = 0;
                steps.Push(Move(SolvePlace::Pile, i, SolvePlace::Pile, j, count, c));
                emit(n, steps);
            }
        }
    }
    if (!anyEmpty && s.stockLeft) {
        SpBoard n = s;
        for (int j = 0; j < 10 && n.stockLeft; ++j) {
            if (n.len[j] >= SpBoard::kDepth) return;
            n.pile[j][n.len[j]++] = Plain(s.stock[--n.stockLeft]);
            n.Complete(j);
        }
        steps.size = 0;
        steps.Push(Click());
        emit(n, steps);
    }
}

// ---- the search ----

struct Budget {
    SolveLimits limits;
    const std::atomic<bool>* stop = nullptr;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    int nodes = 0;     // kept over every run
    int runNodes = 0;  // kept by this run
    int runCap = 0;
    int checks = 0;
    bool cut = false;  // this run stopped early
    bool outOfTime = false;

    bool Spent() {
        if (cut) return true;
        if (runNodes >= runCap) cut = true;
        if ((++checks & 255) == 0) {
            if ((stop && stop->load(std::memory_order_relaxed)) ||
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >
                    limits.maxSeconds)
                cut = outOfTime = true;
        }
        return cut;
    }
};

// Best first: the position that looks closest to a win is taken next (the newest of equals, so the
// search dives), each position is met once.
template <class Board, class Packed, class UnpackFn>
bool BestFirst(Board start, UnpackFn unpack, const int* weights, int pathWeight, Budget& budget,
               std::vector<SolveStep>& line) {
    struct Node {
        Packed state;
        std::int32_t parent;
        std::uint32_t stepsBegin;
        std::uint16_t depth;
        std::uint8_t stepsCount;
    };
    std::vector<Node> nodes;
    std::vector<SolveStep> arena;
    SeenSet seen;
    using Entry = std::pair<int, int>;  // cost, -node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    seen.Insert(start.Key());
    nodes.push_back({});
    Pack(start, nodes.back().state);
    nodes.back().parent = -1;
    nodes.back().depth = 0;
    int won = start.Won() ? 0 : -1;
    open.push({start.Cost(weights), 0});
    Board current;
    while (!open.empty() && won < 0) {
        const int index = -open.top().second;
        open.pop();
        unpack(nodes[static_cast<size_t>(index)].state, current);
        Expand(current, [&](const Board& next, const StepList& steps) {
            if (won >= 0 || budget.cut) return;
            if (budget.Spent() || !seen.Insert(steps.key ? steps.key : next.Key())) return;
            ++budget.nodes;
            ++budget.runNodes;
            Node node;
            Pack(next, node.state);
            node.parent = index;
            node.depth = static_cast<std::uint16_t>(nodes[static_cast<size_t>(index)].depth + 1);
            node.stepsBegin = static_cast<std::uint32_t>(arena.size());
            node.stepsCount = static_cast<std::uint8_t>(steps.size);
            arena.insert(arena.end(), steps.begin(), steps.end());
            nodes.push_back(node);
            const int at = static_cast<int>(nodes.size()) - 1;
            if (next.Won()) won = at;
            open.push({next.Cost(weights) + pathWeight * node.depth / 8, -at});
        });
        if (budget.cut) return false;
    }
    if (won < 0) return false;
    std::vector<int> path;
    for (int at = won; at > 0; at = nodes[static_cast<size_t>(at)].parent) path.push_back(at);
    std::reverse(path.begin(), path.end());
    for (int at : path) {
        const Node& node = nodes[static_cast<size_t>(at)];
        line.insert(line.end(), arena.begin() + node.stepsBegin,
                    arena.begin() + node.stepsBegin + node.stepsCount);
    }
    return true;
}

// Depth first: the most promising move of a position is followed to the end before its next one; each
// position is met once. Cheaper per position than best first, and it keeps only the keys in memory. It
// can stop after any position and go on later from where it was.
template <class Board>
class DepthFirst {
  public:
    enum class Outcome { Won, NoWin, Paused };

    DepthFirst(const Board& start, const int* weights, int noise, std::uint64_t seed)
        : _weights(weights), _noise(noise), _rng(seed * 0x9E3779B97F4A7C15ULL + 1) {
        _seen.Insert(start.Key());
        _won = start.Won();
        if (!_won) Open(start);
    }

    // Goes on until the budget's run cap or time is spent.
    Outcome Run(Budget& budget, std::vector<SolveStep>& line) {
        while (!_won) {
            if (_frames.empty()) return Outcome::NoWin;
            if (budget.Spent()) return Outcome::Paused;
            Frame& f = _frames.back();
            if (f.next == f.end) {
                _pool.resize(f.begin);
                _order.resize(f.begin);
                _frames.pop_back();
                continue;
            }
            const Board board = _pool[_order[f.next++]].board;  // the pool grows under Open()
            budget.nodes += Open(board);
            budget.runNodes = budget.nodes - _startNodes;
        }
        line.clear();
        for (const Frame& f : _frames) {
            const Child& c = _pool[_order[f.next - 1]];
            line.insert(line.end(), _arena.begin() + c.stepsBegin,
                        _arena.begin() + c.stepsBegin + c.stepsCount);
        }
        return Outcome::Won;
    }
    void StartSlice(const Budget& budget) { _startNodes = budget.nodes; }

  private:
    struct Child {
        Board board;
        int cost;
        std::uint32_t stepsBegin;
        std::uint8_t stepsCount;
    };
    struct Frame {
        size_t begin, end, next, arenaEnd;
    };

    // Every new position one move from b, best first; a win ends the search with its move next.
    int Open(const Board& b) {
        const size_t begin = _pool.size();
        _arena.resize(_frames.empty() ? 0 : _frames.back().arenaEnd);
        int made = 0;
        Expand(b, [&](const Board& next, const StepList& steps) {
            if (_won || !_seen.Insert(steps.key ? steps.key : next.Key())) return;
            ++made;
            int cost = next.Cost(_weights) * 16;
            if (_noise) {
                _rng = _rng * 6364136223846793005ULL + 1442695040888963407ULL;
                cost += static_cast<int>((_rng >> 33) % static_cast<std::uint64_t>(_noise * 16));
            }
            _pool.push_back({next, cost, static_cast<std::uint32_t>(_arena.size()),
                             static_cast<std::uint8_t>(steps.size)});
            _arena.insert(_arena.end(), steps.begin(), steps.end());
            if (next.Won()) _won = true;
        });
        // The children stay where they are; their order goes by cost (the first of equals first).
        _order.resize(_pool.size());
        for (size_t i = begin; i < _pool.size(); ++i) {
            const int cost = _pool[i].cost;
            size_t j = i;
            for (; j > begin && _pool[_order[j - 1]].cost > cost; --j) _order[j] = _order[j - 1];
            _order[j] = i;
        }
        if (_won) {
            _order[begin] = _pool.size() - 1;
            _frames.push_back({begin, _pool.size(), begin + 1, _arena.size()});
        } else {
            _frames.push_back({begin, _pool.size(), begin, _arena.size()});
        }
        return made;
    }

    const int* _weights;
    int _noise;
    std::uint64_t _rng;
    bool _won = false;
    int _startNodes = 0;
    std::vector<Child> _pool;
    std::vector<size_t> _order;  // _pool's indices, each frame's children best first
    std::vector<SolveStep> _arena;
    std::vector<Frame> _frames;
    SeenSet _seen;
};

// Runs that look at a position differently get lost in different places, so the search restarts with the
// next way of looking under a small cap, and the caps double round after round until the budget is spent.
// A run that ends without a cut has searched every position: there is no win.
template <class Board, class Packed, class UnpackFn, class Weights>
bool Portfolio(const Board& start, UnpackFn unpack, const Weights& weights, int firstCap, Budget& budget,
               std::vector<SolveStep>& line, bool& exhausted) {
    exhausted = false;
    for (int cap = firstCap;; cap = cap >= budget.limits.maxNodes / 2 ? budget.limits.maxNodes : cap * 2) {
        for (const auto& w : weights) {
            budget.runNodes = 0;
            budget.runCap = std::min(cap, budget.limits.maxNodes);
            budget.cut = false;
            line.clear();
            // The last weight of a set counts the moves made so far (in eighths).
            if (BestFirst<Board, Packed>(start, unpack, w.data(), w[w.size() - 1], budget, line)) return true;
            if (!budget.cut) {
                exhausted = true;
                return false;
            }
            if (budget.outOfTime) return false;
        }
        if (cap >= budget.limits.maxNodes) return false;
    }
}

// The restart schedule 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...: short runs mostly, now and then a long one.
inline int Luby(int i) {
    for (int k = 1;; ++k) {
        if (i == (1 << k) - 1) return 1 << (k - 1);
        if (i < (1 << k) - 1) return Luby(i - (1 << (k - 1)) + 1);
    }
}

// Depth first gets lost for good after one bad early choice far more often than it needs long to win: so
// many short runs, each ordering its moves a little differently, now and then a longer one; and between
// them a slice of one search that is never cut short, so a deal without a win is found out as well. That
// search's slices are wholeShare times as long as the short runs.
template <class Board, class Weights>
bool Restarts(const Board& start, const Weights& weights, int baseCap, int wholeShare, Budget& budget,
              std::vector<SolveStep>& line, bool& exhausted) {
    exhausted = false;
    const auto& first = weights[0];
    DepthFirst<Board> whole(start, first.data(), 0, 0);
    for (int run = 1;; ++run) {
        const auto& w = weights[static_cast<size_t>(run) % weights.size()];
        const int cap = static_cast<int>(
            std::min<long long>(static_cast<long long>(baseCap) * Luby(run), budget.limits.maxNodes));
        for (int part = 0; part < 2; ++part) {
            budget.runNodes = 0;
            budget.runCap =
                part == 0 ? static_cast<int>(std::min<long long>(1LL * cap * wholeShare, INT_MAX)) : cap;
            budget.cut = false;
            typename DepthFirst<Board>::Outcome outcome;
            if (part == 0) {
                whole.StartSlice(budget);
                outcome = whole.Run(budget, line);
            } else {
                DepthFirst<Board> one(start, w.data(), w[w.size() - 1], static_cast<std::uint64_t>(run));
                one.StartSlice(budget);
                outcome = one.Run(budget, line);
            }
            if (outcome == DepthFirst<Board>::Outcome::Won) return true;
            if (outcome == DepthFirst<Board>::Outcome::NoWin) {
                exhausted = true;
                return false;
            }
            if (budget.outOfTime) return false;
        }
        if (budget.nodes >= budget.limits.maxNodes * 4) return false;
    }
}

Code ReadCode(const Card& card) {
    return static_cast<Code>(card.Number | (card.CardType << 4) | (card.faceUp() ? kUp : 0));
}

std::vector<Code> ReadDeck(const Deck* deck) {
    std::vector<Code> out;
    if (deck)
        for (const Card* card : deck->CardsArray) out.push_back(ReadCode(*card));
    return out;
}

KlBoard MakeKlondike(const SolvePosition& p) {
    KlBoard b{};
    for (int i = 0; i < 7; ++i) {
        const auto& pile = p.piles[static_cast<size_t>(i)];
        b.len[i] = static_cast<std::uint8_t>(pile.size());
        b.down[i] = 0;
        for (size_t k = 0; k < pile.size(); ++k) {
            b.pile[i][k] = Plain(pile[k]);
            if (!(pile[k] & kUp)) b.down[i] = static_cast<std::uint8_t>(k + 1);
        }
        b.Uncover(i);
    }
    int n = 0;
    for (Code c : p.waste) b.talon[n++] = Plain(c);
    b.split = static_cast<std::uint8_t>(n);
    for (auto it = p.stock.rbegin(); it != p.stock.rend(); ++it) b.talon[n++] = Plain(*it);
    b.talonLen = static_cast<std::uint8_t>(n);
    for (int s = 0; s < 4; ++s) b.found[s] = static_cast<std::uint8_t>(p.foundation[s]);
    b.draw = static_cast<std::uint8_t>(p.draw);
    return b;
}

FcBoard MakeFreecell(const SolvePosition& p) {
    FcBoard b{};
    for (int i = 0; i < 8; ++i) {
        const auto& pile = p.piles[static_cast<size_t>(i)];
        b.len[i] = static_cast<std::uint8_t>(pile.size());
        for (size_t k = 0; k < pile.size(); ++k) b.col[i][k] = Plain(pile[k]);
    }
    b.cells = static_cast<std::uint8_t>(p.cells);
    for (int k = 0; k < p.cells && k < static_cast<int>(p.cellCards.size()); ++k)
        b.cell[k] = Plain(p.cellCards[static_cast<size_t>(k)]);
    for (int s = 0; s < 4; ++s) b.found[s] = static_cast<std::uint8_t>(p.foundation[s]);
    return b;
}

SpBoard MakeSpider(const SolvePosition& p, std::vector<Code>& stock) {
    SpBoard b{};
    for (int i = 0; i < 10; ++i) {
        const auto& pile = p.piles[static_cast<size_t>(i)];
        b.len[i] = static_cast<std::uint8_t>(pile.size());
        b.down[i] = 0;
        for (size_t k = 0; k < pile.size(); ++k) {
            b.pile[i][k] = Plain(pile[k]);
            if (!(pile[k] & kUp)) b.down[i] = static_cast<std::uint8_t>(k + 1);
        }
        b.Uncover(i);
    }
    stock.clear();
    for (Code c : p.stock) stock.push_back(Plain(c));
    b.stock = stock.data();
    b.stockLeft = static_cast<std::uint8_t>(stock.size());
    b.runs = static_cast<std::uint8_t>(p.runsDone);
    return b;
}

bool Fits(const SolvePosition& p) {
    const size_t piles = p.variant == Variant::Klondike ? 7 : p.variant == Variant::Freecell ? 8 : 10;
    if (p.piles.size() != piles) return false;
    for (const auto& pile : p.piles)
        if (pile.size() > (p.variant == Variant::Spider ? static_cast<size_t>(SpBoard::kDepth) : 24u))
            return false;
    if (p.variant == Variant::Klondike && p.stock.size() + p.waste.size() > 24) return false;
    if (p.variant == Variant::Freecell && (p.cells < 1 || p.cells > 4)) return false;
    return p.variant != Variant::Spider || p.stock.size() <= 100;
}

}  // namespace

std::string DescribeStep(const SolveStep& step) {
    if (step.from == SolvePlace::Stock) {
        if (step.toIndex == 1) return "Stock: turn the waste over";
        return step.to == SolvePlace::Stock && step.fromIndex == 2 ? "Stock: deal a row" : "Stock: draw";
    }
    return CardName(step.rank, step.suit) + " " + PlaceName(step.from, step.fromIndex) + " -> " +
           PlaceName(step.to, step.toIndex);
}

SolvePosition ReadPosition(const CardLogic& logic) {
    SolvePosition p;
    p.variant = logic.variant();
    const TableOptions options = logic.CurrentOptions();
    p.draw = options.rule == DeckRule::THREE_RULE ? 3 : 1;
    for (const Deck* deck : logic.BottomDeckArray) p.piles.push_back(ReadDeck(deck));
    if (p.variant != Variant::Freecell) p.stock = ReadDeck(logic.PackDeck);
    if (p.variant == Variant::Klondike) p.waste = ReadDeck(logic.WasteDeck);
    if (p.variant == Variant::Freecell) {
        const auto& freecell = static_cast<const FreecellCardLogic&>(logic);
        p.cells = static_cast<int>(freecell.CurrentFreecellAmountType);
        for (int k = 0; k < p.cells; ++k) {
            const Deck* cell = freecell.FreecellDeckArray[static_cast<size_t>(k)];
            p.cellCards.push_back(cell && cell->HasCards() ? ReadCode(*cell->GetTopCard()) : 0);
        }
    }
    for (const Deck* deck : logic.AceDeckArray) {
        if (!deck->HasCards()) continue;
        if (p.variant == Variant::Spider) {
            ++p.runsDone;
        } else {
            const Card* top = deck->GetTopCard();
            p.foundation[top->CardType & 3] = top->Number;
        }
    }
    return p;
}

std::uint64_t PositionKey(const SolvePosition& position) {
    if (!Fits(position)) return 0;
    switch (position.variant) {
        case Variant::Klondike: {
            KlBoard b = MakeKlondike(position);
            // Where the stock stands matters here, even drawing one card at a time.
            return Mix(b.Key() ^ (static_cast<std::uint64_t>(b.split) << 40));
        }
        case Variant::Freecell:
            return MakeFreecell(position).Key();
        case Variant::Spider: {
            std::vector<Code> stock;
            const SpBoard b = MakeSpider(position, stock);
            return Mix(b.Key() ^ b.runs);
        }
    }
    return 0;
}

// Freecell's best-first search gets this long before the depth-first one takes over.
constexpr double kFreecellBestFirstSeconds = 0.5;

SolveResult SolvePositionFrom(const SolvePosition& position, const SolveLimits& limits,
                              const std::atomic<bool>* stop) {
    SolveResult result;
    Budget budget;
    budget.limits = limits;
    budget.stop = stop;
    if (!Fits(position)) return result;
    bool solved = false, exhausted = false;
    std::vector<SolveStep>& line = result.steps;
    switch (position.variant) {
        case Variant::Klondike: {
            KlBoard b = MakeKlondike(position);
            StepList opening;
            AutoPlay(b, opening);
            // The last weight of a set is how much each search shuffles moves of nearly equal promise.
            static constexpr std::array<std::array<int, 4>, 3> kWeights{
                {{6, 2, 1, 10}, {4, 1, 0, 10}, {8, 3, 2, 10}}};
            // The long search gets three parts in four: most deals the short runs win, they win at once,
            // and a deal without a win is only found out by the long one.
            solved = Restarts(b, kWeights, 3000, 3, budget, line, exhausted);
            if (solved) line.insert(line.begin(), opening.begin(), opening.end());
            break;
        }
        case Variant::Freecell: {
            FcBoard b = MakeFreecell(position);
            const int cells = b.cells;
            StepList opening;
            AutoPlay(b, opening);
            static constexpr std::array<std::array<int, 6>, 6> kWeights{{{3, 4, 3, 2, 4, 8},
                                                                         {3, 5, 2, 3, 4, 8},
                                                                         {6, 6, 0, 3, 3, 8},
                                                                         {4, 5, 1, 2, 3, 8},
                                                                         {3, 4, 3, 2, 4, 0},
                                                                         {5, 3, 4, 2, 2, 16}}};
            // Best first wins most deals at once; the few it gets lost in fall to restarting depth first.
            const double seconds = budget.limits.maxSeconds;
            budget.limits.maxSeconds = std::min(seconds, kFreecellBestFirstSeconds);
            solved = Portfolio<FcBoard, FcPacked>(
                b, [cells](const FcPacked& p, FcBoard& out) { Unpack(p, out, cells); }, kWeights, 3000,
                budget, line, exhausted);
            budget.limits.maxSeconds = seconds;
            const bool stopped = stop && stop->load();
            if (!solved && !exhausted && !stopped && budget.outOfTime) {
                budget.outOfTime = false;
                solved = Restarts(b, kWeights, 3000, 1, budget, line, exhausted);
            }
            if (solved) line.insert(line.begin(), opening.begin(), opening.end());
            break;
        }
        case Variant::Spider: {
            std::vector<Code> stock;
            SpBoard b = MakeSpider(position, stock);
            const Code* shared = stock.data();
            static constexpr std::array<std::array<int, 6>, 3> kWeights{
                {{30, 6, 4, 6, 3, 0}, {30, 6, 5, 8, 2, 0}, {20, 6, 4, 6, 2, 0}}};
            solved = Portfolio<SpBoard, SpPacked>(
                b, [shared](const SpPacked& p, SpBoard& out) { Unpack(p, out, shared); }, kWeights, 400000,
                budget, line, exhausted);
            for (SolveStep& step : line)
                if (step.from == SolvePlace::Stock) step.fromIndex = 2;  // a row dealt, not a draw
            break;
        }
    }
    result.solved = solved;
    // Spider leaves out moves that seldom help, so only the others' searches can rule a win out.
    result.exhausted = !solved && exhausted && position.variant != Variant::Spider;
    if (!solved) line.clear();
    for (const SolveStep& step : line) result.moves.push_back(DescribeStep(step));
    result.nodes = budget.nodes;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - budget.start).count();
    return result;
}

SolveResult SolveDeal(const TableOptions& options, const std::vector<std::int32_t>& nums,
                      const SolveLimits& limits, const std::atomic<bool>* stop) {
    SolitaireTable table(options);
    if (!table.DealSpecific(nums)) return {};
    return SolvePositionFrom(ReadPosition(table.logic()), limits, stop);
}

std::vector<std::int32_t> ClassicFreecellDeal(std::int64_t number) {
    if (number < 1 || number > 0x7FFFFFFF) return {};
    std::uint32_t state = static_cast<std::uint32_t>(number);
    auto next = [&state] {
        state = (state * 214013u + 2531011u) & 0x7FFFFFFFu;
        return static_cast<int>(state >> 16);
    };
    // The classic pack runs ace to king, clubs, diamonds, hearts, spades within each rank.
    static const int kOurSuit[4] = {2, 3, 1, 0};
    std::vector<int> pack(52);
    for (int i = 0; i < 52; ++i) pack[static_cast<size_t>(i)] = i;
    std::vector<std::int32_t> nums(52);
    for (int dealt = 0; dealt < 52; ++dealt) {
        const int left = 52 - dealt;
        const int pick = next() % left;
        const int card = pack[static_cast<size_t>(pick)];
        pack[static_cast<size_t>(pick)] = pack[static_cast<size_t>(left - 1)];
        // Our table deals from the end of the permutation, one card per pile in turn, as the classic
        // deal does: the k-th card dealt sits at position 51 - k.
        nums[static_cast<size_t>(51 - dealt)] = kOurSuit[card % 4] * 13 + card / 4;
    }
    return nums;
}

}  // namespace qb::solitaire
