#pragma once
// A square's coordinates, also used as a direction vector such as (1, 1).
// An absent index is modelled with std::optional<TileIndex>, whose == already treats two absent values as
// equal.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace qb::checkers {

struct TileIndex {
    std::int32_t Column = 0;
    std::int32_t Row = 0;

    constexpr TileIndex() = default;
    constexpr TileIndex(std::int32_t column, std::int32_t row) : Column(column), Row(row) {}

    constexpr TileIndex operator+(TileIndex other) const { return {Column + other.Column, Row + other.Row}; }
    constexpr TileIndex operator-(TileIndex other) const { return {Column - other.Column, Row - other.Row}; }
    constexpr bool operator==(const TileIndex& other) const = default;

    constexpr bool Equals(const TileIndex& other) const { return *this == other; }
    // (Column * 397) ^ Row with 32-bit wrap-around, so a hash table keyed by squares spreads them the same
    // way on every platform.
    std::int32_t GetHashCode() const;
    // "Column: 3 ||| Row: 4"; diagnostic log lines only.
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, const TileIndex& index);

}  // namespace qb::checkers

template <>
struct std::hash<qb::checkers::TileIndex> {
    std::size_t operator()(const qb::checkers::TileIndex& index) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(index.GetHashCode()));
    }
};
