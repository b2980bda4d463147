#pragma once
// Runs the real quirkbox executable headless with a script, in a fresh data folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace qb::testing {

struct HeadlessResult {
    int status = -1;
    std::string output;
};

// A whole file as text (empty when it cannot be read).
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline HeadlessResult RunHeadless(const std::string& script, const std::filesystem::path& dataDir,
                                  const std::string& extraFlags = "--seed 7") {
    std::filesystem::create_directories(dataDir);
    auto scriptFile = dataDir / "test.qbs";
    std::ofstream(scriptFile) << script;
    std::string cmd = std::string(QB_QUIRKBOX_EXE) + " --script " + scriptFile.string() + " --data-dir " +
                      dataDir.string() + " " + extraFlags + " 2>&1";
    HeadlessResult result;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

// Folders made by FreshDir, removed when the test program ends (keep them with QB_KEEP_TEST_DIRS=1).
struct TestDirs {
    std::vector<std::filesystem::path> dirs;
    ~TestDirs() {
        if (std::getenv("QB_KEEP_TEST_DIRS")) return;
        std::error_code ec;
        for (auto& d : dirs) std::filesystem::remove_all(d, ec);
    }
};
inline TestDirs& CreatedDirs() {
    static TestDirs dirs;
    return dirs;
}

inline std::filesystem::path FreshDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("quirkbox-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    CreatedDirs().dirs.push_back(dir);
    return dir;
}

// A `dump` file of the driver: every visible node with name, path, type, text and rectangle.
inline nlohmann::json ReadDump(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The topmost visible node whose path ends with the segments `suffix`, or null json.
inline nlohmann::json FindNode(const nlohmann::json& dump, const std::string& suffix) {
    nlohmann::json found;
    for (const auto& node : dump) {
        const std::string path = node.value("path", "");
        if (path.size() < suffix.size() ||
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        if (path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/') found = node;
    }
    return found;
}

inline std::string TextOf(const nlohmann::json& dump, const std::string& suffix) {
    const nlohmann::json node = FindNode(dump, suffix);
    return node.is_null() ? "<missing " + suffix + ">" : node.value("text", "");
}

}  // namespace qb::testing
