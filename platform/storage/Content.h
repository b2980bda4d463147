#pragma once
// Text resources shipped with the app, addressed by path under content/ ("tictactoe/levels/1.txt").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class Content {
public:
    static std::filesystem::path Root();               // QB_CONTENT env, else the build's content folder
    static void SetRoot(std::filesystem::path root);
    static std::optional<std::string> ReadText(std::string_view path);  // warns when missing
    static bool Exists(std::string_view path);
    static std::vector<std::string> List(std::string_view folder);     // sorted file names
};

}  // namespace qb
