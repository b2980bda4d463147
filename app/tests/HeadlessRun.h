#pragma once
// Runs the real quirkbox executable headless with a script, in a fresh data folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace qb::testing {

struct HeadlessResult {
    int status = -1;
    std::string output;
};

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

inline std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("quirkbox-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace qb::testing
