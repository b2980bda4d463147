#include "games/solitaire/WinnableDealFinder.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>

#include "games/solitaire/SolitaireTable.h"
#include "games/solitaire/WinningLine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace qb::solitaire {

namespace {

constexpr const char* kStoreHeader = "quirkbox proven deals 1";

// FNV-1a over the text above the check line: a torn or damaged file does not pass.
std::uint64_t Checksum(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

std::string Hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

}  // namespace

// Only what tells one kind of table from another: Klondike's draw and deal kind, Spider's suits,
// Freecell's cells and deal kind.
WinnableDealFinder::StoreKey WinnableDealFinder::KeyOf(const TableOptions& o) {
    const int v = static_cast<int>(o.variant);
    const int easy = static_cast<int>(o.difficulty);
    switch (o.variant) {
        case Variant::Klondike:
            return {v, static_cast<int>(o.rule), 0, 0, easy};
        case Variant::Spider:
            return {v, 0, static_cast<int>(o.suits), 0, 0};
        case Variant::Freecell:
            return {v, 0, 0, static_cast<int>(o.cells), easy};
    }
    return {v, 0, 0, 0, 0};
}

std::string WinnableDealFinder::StoreFile(const TableOptions& o) {
    std::string name = "solitaire/proven-";
    switch (o.variant) {
        case Variant::Klondike:
            name += o.rule == DeckRule::THREE_RULE ? "klondike-draw3" : "klondike-draw1";
            break;
        case Variant::Spider:
            name += o.suits == SpiderSuitsType::FourSuits  ? "spider-4suits"
                    : o.suits == SpiderSuitsType::TwoSuits ? "spider-2suits"
                                                           : "spider-1suit";
            break;
        case Variant::Freecell:
            name += "freecell-" + std::to_string(static_cast<int>(o.cells)) + "cells";
            break;
    }
    if (o.variant != Variant::Spider && o.difficulty == DifficultyType::Easy) name += "-easy";
    return name + ".txt";
}

// One deal a line: "deal n,n,...", then its winning line, each step as seven numbers.
std::string WinnableDealFinder::WriteStore(const std::vector<FoundDeal>& deals) {
    std::string body = std::string(kStoreHeader) + "\n";
    for (const FoundDeal& deal : deals) {
        body += "deal";
        for (size_t i = 0; i < deal.nums.size(); ++i) body += (i ? "," : " ") + std::to_string(deal.nums[i]);
        body += "\nline";
        for (const SolveStep& s : deal.line) {
            body += " " + std::to_string(static_cast<int>(s.from)) + "." + std::to_string(s.fromIndex) + "." +
                    std::to_string(static_cast<int>(s.to)) + "." + std::to_string(s.toIndex) + "." +
                    std::to_string(s.count) + "." + std::to_string(s.rank) + "." + std::to_string(s.suit);
        }
        body += "\n";
    }
    return body + "check " + Hex(Checksum(body)) + "\n";
}

std::optional<std::vector<FoundDeal>> WinnableDealFinder::ReadStore(std::string_view text,
                                                                    const TableOptions& options,
                                                                    std::string* why) {
    auto fail = [&](const std::string& reason) -> std::optional<std::vector<FoundDeal>> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const size_t check = text.rfind("check ");
    if (check == std::string_view::npos || (check > 0 && text[check - 1] != '\n'))
        return fail("no check line");
    std::string_view sum = text.substr(check + 6);
    while (!sum.empty() && (sum.back() == '\n' || sum.back() == '\r')) sum.remove_suffix(1);
    if (sum != Hex(Checksum(text.substr(0, check)))) return fail("check does not match");
    std::istringstream in{std::string(text.substr(0, check))};
    std::string row;
    if (!std::getline(in, row) || row != kStoreHeader) return fail("unknown header");
    std::vector<FoundDeal> deals;
    SolitaireTable table(options);
    const int cards = table.logic().CardNums();
    while (std::getline(in, row)) {
        FoundDeal deal;
        if (row.rfind("deal ", 0) != 0) return fail("a deal is missing");
        std::istringstream nums(row.substr(5));
        for (std::string n; std::getline(nums, n, ',');) {
            if (n.empty() || n.size() > 4 || n.find_first_not_of("0123456789") != std::string::npos)
                return fail("a card number is not a number");
            deal.nums.push_back(std::stoi(n));
        }
        if (!CardLogic::IsPermutation(deal.nums, cards)) return fail("a deal is not a whole pack");
        if (!std::getline(in, row) || row.rfind("line", 0) != 0) return fail("a winning line is missing");
        std::istringstream steps(row.substr(4));
        for (std::string item; steps >> item;) {
            int f[7];
            char tail = 0;
            if (std::sscanf(item.c_str(), "%d.%d.%d.%d.%d.%d.%d%c", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5],
                            &f[6], &tail) != 7)
                return fail("a step does not read");
            for (int k : f)
                if (k < 0 || k > 255) return fail("a step is out of range");
            if (f[0] > static_cast<int>(SolvePlace::Stock) || f[2] > static_cast<int>(SolvePlace::Stock))
                return fail("a step is out of range");
            SolveStep s;
            s.from = static_cast<SolvePlace>(f[0]);
            s.fromIndex = static_cast<std::uint8_t>(f[1]);
            s.to = static_cast<SolvePlace>(f[2]);
            s.toIndex = static_cast<std::uint8_t>(f[3]);
            s.count = static_cast<std::uint8_t>(f[4]);
            s.rank = static_cast<std::uint8_t>(f[5]);
            s.suit = static_cast<std::uint8_t>(f[6]);
            deal.line.push_back(s);
        }
        // The line must win this deal on the real rules, or the deal is not proven.
        SolitaireTable replay(options);
        if (!replay.DealSpecific(deal.nums)) return fail("a deal does not deal");
        for (const SolveStep& s : deal.line)
            if (!PlayStep(replay, s)) return fail("a winning line does not play");
        if (replay.logic().IsGameStarted) return fail("a winning line does not win");
        deal.proven = true;
        if (deals.size() < kStoreSize) deals.push_back(std::move(deal));
    }
    return deals;
}

void WinnableDealFinder::ReadOnce(const TableOptions& options) {
    const StoreKey key = KeyOf(options);
    {
        std::lock_guard guard(_lock);
        if (_read.count(key)) return;
    }
    // Outside the lock: replaying the lines takes a while, and the screen polls meanwhile.
    std::vector<FoundDeal> deals;
    const std::string file = StoreFile(options);
    if (const auto text = DataFolder::Current().Read(file)) {
        std::string why;
        if (auto read = ReadStore(*text, options, &why))
            deals = std::move(*read);
        else
            Log::Warning("WinnableDealFinder",
                         file + " is damaged (" + why + "); starting with no stored deals");
    }
    std::lock_guard guard(_lock);
    if (_read.insert(key).second) _store[key] = std::move(deals);
}

// The text is made under the lock, the file written outside it.
void WinnableDealFinder::Save(const TableOptions& options) {
    std::string text;
    {
        std::lock_guard guard(_lock);
        text = WriteStore(_store[KeyOf(options)]);
    }
    DataFolder::Current().WriteAtomic(StoreFile(options), text);
}

// Hands over the first stored deal, if any; with _lock held.
bool WinnableDealFinder::TakeStoredLocked(const TableOptions& options) {
    auto& stored = _store[KeyOf(options)];
    if (stored.empty()) return false;
    _result = std::move(stored.front());
    _result->fromStore = true;
    _result->tried = 0;
    stored.erase(stored.begin());
    return true;
}

void WinnableDealFinder::Start(const TableOptions& options, std::uint64_t seed, double secondsPerDeal,
                               double secondsInAll) {
    Stop();
    _stop = false;
    _tried = 0;
    bool taken = false;
    {
        std::lock_guard guard(_lock);
        _result.reset();
        // A store not read yet is read by the worker, which then hands its first deal over at once.
        taken = _read.count(KeyOf(options)) && TakeStoredLocked(options);
    }
    const bool handOver = !taken;
    _running = handOver;
    _refilling = !handOver;
    _worker = std::jthread([this, options, seed, secondsPerDeal, secondsInAll, handOver, taken] {
        if (taken) Save(options);
        Work(options, seed, secondsPerDeal, secondsInAll, handOver);
    });
}

void WinnableDealFinder::Refill(const TableOptions& options, std::uint64_t seed, double secondsPerDeal) {
    Stop();
    _stop = false;
    _refilling = true;
    _worker = std::jthread(
        [this, options, seed, secondsPerDeal] { Work(options, seed, secondsPerDeal, 0, false); });
}

void WinnableDealFinder::Work(TableOptions options, std::uint64_t seed, double secondsPerDeal,
                              double secondsInAll, bool handOver) {
    ReadOnce(options);
    if (handOver) {
        bool taken = false;
        {
            std::lock_guard guard(_lock);
            taken = TakeStoredLocked(options);
            if (taken) {
                handOver = false;
                _running = false;
                _refilling = true;
            }
        }
        if (taken) Save(options);
    }
    std::mt19937_64 engine(seed);
    const auto start = std::chrono::steady_clock::now();
    FoundDeal found;
    while (!_stop) {
        if (!handOver) {
            std::lock_guard guard(_lock);
            if (_store[KeyOf(options)].size() >= kStoreSize) break;
        }
        found.nums = RandomDeal(options, engine);
        ++found.tried;
        SolveResult result = SolveDeal(options, found.nums, {kNodesPerDeal, secondsPerDeal}, &_stop);
        if (handOver) ++_tried;
        found.proven = result.solved;
        found.line = std::move(result.steps);
        if (_stop) break;
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (handOver && (found.proven || spent >= secondsInAll)) {
            std::lock_guard guard(_lock);
            _result = found;
            handOver = false;
            _running = false;
            _refilling = true;
            found = {};
            continue;
        }
        if (!handOver && found.proven) {
            {
                std::lock_guard guard(_lock);
                _store[KeyOf(options)].push_back(found);
            }
            Save(options);
            found = {};
        }
    }
    _running = false;
    _refilling = false;
}

void WinnableDealFinder::Stop() {
    _stop = true;
    if (_worker.joinable()) _worker.join();
    _running = false;
    _refilling = false;
}

size_t WinnableDealFinder::Stored(const TableOptions& options) {
    ReadOnce(options);
    std::lock_guard guard(_lock);
    return _store[KeyOf(options)].size();
}

std::optional<FoundDeal> WinnableDealFinder::TryTake() {
    std::lock_guard guard(_lock);
    std::optional<FoundDeal> out;
    out.swap(_result);
    return out;
}

}  // namespace qb::solitaire
