#include "shell.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <iostream>

namespace game::test {

namespace {

ShellOutput runOnce(const std::string& command) {
    ShellOutput o{-1, ""};
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return o;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) o.text += buf.data();
    const int status = pclose(p);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

// The leak checker's own thread sometimes dies while it stops a window program's many
// threads at exit, on a loaded machine: that is no finding about the program (a leak it finds
// is reported as a leak, and fails), so the run is made again.
bool leakCheckerCrashed(const ShellOutput& o) {
    return o.text.find("LeakSanitizer has encountered a fatal error") != std::string::npos &&
           o.text.find("detected memory leaks") == std::string::npos;
}

}  // namespace

ShellOutput shell(const std::string& command, const std::filesystem::path& freshFolder) {
    constexpr int kRuns = 3;
    ShellOutput o;
    for (int run = 0; run < kRuns; ++run) {
        if (run > 0)
            std::cerr << "the leak checker crashed at exit; running again: " << command << "\n";
        if (!freshFolder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(freshFolder, ignored);
        }
        o = runOnce(command);
        if (!leakCheckerCrashed(o)) break;
    }
    return o;
}

}  // namespace game::test
