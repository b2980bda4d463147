#pragma once
// A settings store with enough rows for several pages, then one page in the middle overwritten: the file
// still opens as a database, but reading it hits the bad page.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/KeyValueStore.h"

namespace qb::testing {

inline void WriteDamagedStore(const std::filesystem::path& file) {
    {
        auto store = SqliteKeyValueStore::Open(file.string());
        for (int i = 0; i < 400; ++i) store->Set("key" + std::to_string(i), std::string(40, 'a' + i % 26));
    }  // closing folds the write-ahead log into the file
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 * 2 + 10);
    std::string junk(3000, '\x5A');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace qb::testing
