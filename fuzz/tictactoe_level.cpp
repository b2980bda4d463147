// A campaign level file.
#include "fuzz/FuzzInput.h"
#include "games/tictactoe/TicTacToeLevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = qb::fuzz::Text(data, size);
    using qb::tictactoe::TicTacToeLevelFile;
    auto result = TicTacToeLevelFile::Parse(text, 1);
    for (const auto& p : result.problems) TicTacToeLevelFile::Describe("tictactoe_1.json", p);
    if (result.config) TicTacToeLevelFile::StrictProblems(text, *result.config);
    TicTacToeLevelFile::LevelOfFileName(text);
    return 0;
}
