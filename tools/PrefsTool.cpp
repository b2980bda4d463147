#include "tools/PrefsTool.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PrefsFile.h"
#include "tools/TextEscape.h"

namespace qb {

int RunPrefsTool(const std::vector<std::string>& args) {
    std::filesystem::path dataDir = DataFolder::DefaultRoot();
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir" && i + 1 < args.size()) dataDir = args[++i];
        else rest.push_back(args[i]);
    }
    DataFolder folder(dataDir);
    auto store = SqliteKeyValueStore::Open((dataDir / kPrefsFileName).string());
    if (!store) return 1;

    if (rest.empty()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (auto& e : store->All()) {
            nlohmann::ordered_json entry;
            std::visit(
                [&](auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    entry["type"] = std::is_same_v<T, int> ? "int" : std::is_same_v<T, float> ? "float" : "string";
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
    if ((rest[0] == "set" || rest[0] == "delete") && rest.size() >= 2 && rest[1].empty()) {
        std::fprintf(stderr, "the key must not be empty\n");
        return 2;
    }
    if (rest[0] == "set" && rest.size() == 4) {
        const std::string& type = rest[2];
        const std::string& text = rest[3];
        try {
            std::size_t used = 0;
            if (type == "float" && (std::stof(text, &used), used != text.size())) throw std::invalid_argument(text);
            if (type == "int") store->Set(rest[1], std::stoi(text));
            else if (type == "float") store->Set(rest[1], std::stof(text));
            else if (type == "string") store->Set(rest[1], text);
            else {
                std::fprintf(stderr, "type must be int, float or string\n");
                return 2;
            }
        } catch (const std::exception&) {
            std::fprintf(stderr, "not a %s: %s\n", type.c_str(), text.c_str());
            return 2;
        }
        return store->Damaged() ? 1 : 0;
    }
    if (rest[0] == "delete" && rest.size() == 2) {
        store->Delete(rest[1]);
        return store->Damaged() ? 1 : 0;
    }
    std::fprintf(stderr, "usage: quirkbox-tool prefs [--data-dir DIR] [set KEY int|float|string VALUE | delete KEY]\n");
    return 2;
}

}  // namespace qb
