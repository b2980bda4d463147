/*
 * Converts strategy indices to tool names, counter names and difficulty ranks, and flag sets to
 * and from text. The two name tables are indexed by the enum value, while StrategyRank searches
 * the separate easiest-first order. ParseStrategyList splits its text at commas and looks up each
 * entry with IndexOf; FormatStrategyList writes a list that it can read back.
 */
#include "games/sudoku/Strategy.h"

#include <charconv>

namespace qb::sudoku {
namespace {
// Both tables must keep the order of the Strategy enum, since position is the only link between a
// name and its technique.
constexpr std::array<std::string_view, kStrategyCount> kCounterNames = {
    "totalHiddenSingles",     "totalNakedPairs",      "totalNakedTriples", "totalHiddenPairs",
    "totalHiddenTriples",     "totalNakedQuads",      "totalHiddenQuads",  "totalPointingPairs",
    "totalBoxLineReductions", "totalRandomPlacements"};
constexpr std::array<std::string_view, kStrategyCount> kToolNames = {
    "hidden-singles", "naked-pairs",  "naked-triples",  "hidden-pairs", "hidden-triples",
    "naked-quads",    "hidden-quads", "pointing-pairs", "box-line",     "random"};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<int> IndexOf(std::string_view item) {
    for (int i = 0; i < kStrategyCount; ++i)
        if (kToolNames[i] == item) return i;
    // Not a name, so try an index: 3 means hidden-pairs, 3x fails because parsing stops before the
    // end, and 10 is out of range.
    int value = -1;
    auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (ec == std::errc() && ptr == item.data() + item.size() && value >= 0 && value < kStrategyCount)
        return value;
    return std::nullopt;
}
}  // namespace

int StrategyRank(int index) {
    // Index 7, pointing pairs, sits at rank 1, and index 1, naked pairs, at rank 3.
    for (int rank = 0; rank < kStrategyCount; ++rank)
        if (static_cast<int>(kStrategiesEasiestFirst[rank]) == index) return rank;
    return -1;
}

std::string_view StrategyCounterName(int index) {
    return index >= 0 && index < kStrategyCount ? kCounterNames[index] : std::string_view{};
}

std::string_view StrategyToolName(int index) {
    return index >= 0 && index < kStrategyCount ? kToolNames[index] : std::string_view{};
}

std::optional<StrategyFlags> ParseStrategyList(std::string_view list, std::string* error) {
    StrategyFlags flags{};
    list = Trim(list);
    if (list.empty() || list == "none") return flags;
    if (list == "all") {
        flags.fill(true);
        return flags;
    }
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view item = Trim(list.substr(0, comma));
        // Without a comma the item was the whole rest, so emptying the list ends the loop.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        auto index = IndexOf(item);
        if (!index) {
            if (error) *error = "unknown strategy \"" + std::string(item) + "\"";
            return std::nullopt;
        }
        flags[*index] = true;
    }
    return flags;
}

std::string FormatStrategyList(const StrategyFlags& flags) {
    std::string out;
    for (int i = 0; i < kStrategyCount; ++i) {
        if (!flags[i]) continue;
        if (!out.empty()) out += ',';
        out += kToolNames[i];
    }
    // No flags gives "none" rather than an empty string, and ParseStrategyList reads that back as
    // no flags.
    return out.empty() ? "none" : out;
}

}  // namespace qb::sudoku
