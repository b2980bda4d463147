#pragma once
// A picture addressed by resource path ("Sprites/Hub/sudoku"); empty when none is set.
#include <string>

namespace qb {

struct PictureRef {
    std::string path;
    bool Empty() const { return path.empty(); }
    bool operator==(const PictureRef&) const = default;
};

}  // namespace qb
