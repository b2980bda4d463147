#include "platform/storage/Content.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/storage/DataFolder.h"
#include "platform/core/Log.h"

#ifndef QB_CONTENT_DIR
#define QB_CONTENT_DIR "content"
#endif

namespace qb {
namespace fs = std::filesystem;
namespace {
fs::path& RootOverride() {
    static fs::path root;
    return root;
}
}  // namespace

fs::path Content::Root() {
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("QB_CONTENT"); env && *env) return env;
    return QB_CONTENT_DIR;
}
void Content::SetRoot(fs::path root) { RootOverride() = std::move(root); }

std::optional<std::string> Content::ReadText(std::string_view path) {
    if (!DataFolder::IsSafeName(path)) {
        Log::Warning("[Content] refused path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::ifstream in(Root() / std::string(path), std::ios::binary);
    if (!in) {
        Log::Warning("[Content] missing " + std::string(path));
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool Content::Exists(std::string_view path) {
    std::error_code ec;
    return DataFolder::IsSafeName(path) && fs::exists(Root() / std::string(path), ec);
}

std::vector<std::string> Content::List(std::string_view folder) {
    std::vector<std::string> out;
    if (!folder.empty() && !DataFolder::IsSafeName(folder)) return out;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(Root() / std::string(folder), ec))
        if (entry.is_regular_file()) out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace qb
