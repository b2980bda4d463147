// The Word Search save; a sound one is written again and must read back.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "games/word_search/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = qb::fuzz::Text(data, size);
    using qb::word_search::SaveData;
    auto save = SaveData::FromJson(text, "word_search.json");
    if (save && !SaveData::FromJson(save->ToJson(), "again")) std::abort();
    qb::word_search::ParsePosition(text);
    return 0;
}
