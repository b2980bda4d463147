// A block-fit level line, as the pack files hold them; a level that parses must answer every question
// the board asks of it.
#include <string>

#include "fuzz/FuzzInput.h"
#include "games/block_fit/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qb::block_fit::LevelData level("fuzz", 0, std::string(qb::fuzz::Text(data, size)), "fuzz");
    if (!level.ParseLevelFile()) return 0;
    for (int y = -1; y <= level.yCells(); ++y)
        for (int x = -1; x <= level.xCells(); ++x) level.CellAt({x, y});
    level.NormalCellCount();
    return 0;
}
