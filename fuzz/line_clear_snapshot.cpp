// The Block Puzzle snapshot; a sound one is encoded again and must decode to the same.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "games/line_clear/Snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qb::line_clear;
    auto snapshot = DecodeSnapshot(qb::fuzz::Text(data, size), 10, 10);
    if (snapshot && DecodeSnapshot(EncodeSnapshot(*snapshot), 10, 10) != snapshot) std::abort();
    return 0;
}
