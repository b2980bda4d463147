#include "tools/PrefsTool.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PrefsFile.h"
#include "tools/TextEscape.h"

namespace qb {

namespace {

// The whole text or nothing: "12abc" is not 12, "0.5x" is not 0.5.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: quirkbox-tool prefs [--data-dir DIR] [set KEY int|float|string VALUE | delete KEY]\n");
    return 2;
}

}  // namespace

int RunPrefsTool(const std::vector<std::string>& args) {
    std::filesystem::path dataDir = DataFolder::DefaultRoot();
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir" && i + 1 < args.size())
            dataDir = args[++i];
        else
            rest.push_back(args[i]);
    }
    const bool list = rest.empty();
    const bool set = !list && rest[0] == "set" && rest.size() == 4;
    const bool remove = !list && rest[0] == "delete" && rest.size() == 2;
    if (!list && !set && !remove) return Usage();
    if (!list && rest[1].empty()) {
        std::fprintf(stderr, "the key must not be empty\n");
        return 2;
    }

    // Looking at a folder never makes one: a mistyped path is reported, not filled with an empty store.
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) {
        std::fprintf(stderr, "no data folder %s\n", dataDir.string().c_str());
        return 1;
    }
    const std::filesystem::path file = dataDir / kPrefsFileName;
    if (list && !std::filesystem::exists(file, ec)) {
        std::printf("{}\n");
        return 0;
    }

    std::optional<PrefValue> value;
    if (set) {
        const std::string& type = rest[2];
        const std::string& text = rest[3];
        if (type == "int") {
            if (auto v = ParseWhole<int>(text)) value = *v;
        } else if (type == "float") {
            if (auto v = ParseWhole<float>(text)) value = *v;
        } else if (type == "string") {
            value = text;
        } else {
            std::fprintf(stderr, "type must be int, float or string\n");
            return 2;
        }
        if (!value) {
            std::fprintf(stderr, "not a %s: %s\n", type.c_str(), text.c_str());
            return 2;
        }
    }

    auto store = SqliteKeyValueStore::Open(file.string());
    if (!store) return 1;
    // A damaged store is reported by exit status 1; the store itself never writes over the damage.
    if (set) {
        store->Set(rest[1], *value);
        return store->Damaged() ? 1 : 0;
    }
    if (remove) {
        store->Delete(rest[1]);
        return store->Damaged() ? 1 : 0;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& e : store->All()) {
        nlohmann::ordered_json entry;
        std::visit(
            [&](auto& v) {
                using T = std::decay_t<decltype(v)>;
                entry["type"] = std::is_same_v<T, int>     ? "int"
                                : std::is_same_v<T, float> ? "float"
                                                           : "string";
                if constexpr (std::is_same_v<T, std::string>) {
                    bool escaped = false;
                    entry["value"] = EscapeInvalidUtf8(v, &escaped);
                    if (escaped) entry["escaped"] = true;  // bytes that are not UTF-8 shown as \xNN
                } else {
                    entry["value"] = v;
                }
            },
            e.value);
        out[EscapeInvalidUtf8(e.key)] = entry;
    }
    std::printf("%s\n", out.dump(2).c_str());
    return store->Damaged() ? 1 : 0;
}

}  // namespace qb
