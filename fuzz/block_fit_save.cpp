// The block-fit save "SaveFiles/game.json"; a sound one is written again and must read back.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "games/block_fit/GameSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using qb::block_fit::GameSave;
    std::vector<std::string> warnings;
    auto state = GameSave::Read(qb::fuzz::Text(data, size), warnings);
    if (state && !GameSave::Read(GameSave::Write(*state), warnings)) std::abort();
    return 0;
}
