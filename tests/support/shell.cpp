/*
 * Runs a command through a pipe and gathers its output and exit status, with standard error merged
 * into standard output.
 */
#include "shell.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace game::test {

ShellOutput shell(const std::string& command) {
    ShellOutput o{-1, ""};
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return o;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) o.text += buf.data();
    const int status = pclose(p);
    // A command ended by a signal has no exit status, so it yields -1.
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

}  // namespace game::test
