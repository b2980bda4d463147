#include "games/checkers/TileIndex.h"

namespace qb::checkers {

std::int32_t TileIndex::GetHashCode() const {
    // Unsigned arithmetic: signed overflow would be undefined, the wrap-around is what is wanted.
    const std::uint32_t hash = static_cast<std::uint32_t>(Column) * 397u ^ static_cast<std::uint32_t>(Row);
    return static_cast<std::int32_t>(hash);
}

std::string TileIndex::ToString() const {
    return "Column: " + std::to_string(Column) + " ||| Row: " + std::to_string(Row);
}

std::ostream& operator<<(std::ostream& out, const TileIndex& index) {
    return out << index.ToString();
}

}  // namespace qb::checkers
