#pragma once
// Runs a command through the shell, for tests that start the game's programs.
#include <string>

namespace game::test {

struct ShellOutput {
    // The exit status; -1 when the command could not start or did not exit by itself.
    int code;
    // Standard output and error together.
    std::string text;
};

ShellOutput shell(const std::string& command);

}  // namespace game::test
