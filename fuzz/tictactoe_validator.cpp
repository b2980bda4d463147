// The level validator on one file, with a short playability check so each input stays fast.
#include "fuzz/FuzzInput.h"
#include "games/tictactoe/LevelValidator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qb::tictactoe::LevelValidator::ValidateText("tictactoe_1.json", qb::fuzz::Text(data, size), 1, 1);
    return 0;
}
