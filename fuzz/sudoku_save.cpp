// The Sudoku save document; a sound one is written again and must read back.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "games/sudoku/SaveDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using qb::sudoku::SaveDocument;
    const std::map<std::string, int> known = {
        {"easy", 200}, {"medium", 200}, {"hard", 200}, {"expert", 200}, {"six", 200}};
    std::string error;
    auto state = SaveDocument::Read(qb::fuzz::Text(data, size), known, error);
    if (state && !SaveDocument::Read(SaveDocument::Write(*state), known, error)) std::abort();
    return 0;
}
