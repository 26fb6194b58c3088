#pragma once
// Runs a command through the shell, for tests that start the game's programs.
#include <filesystem>
#include <string>

namespace game::test {

struct ShellOutput {
    // The exit status; -1 when the command could not start or did not exit by itself.
    int code;
    // Standard output and error together.
    std::string text;
};

// A run whose leak checker crashed at exit (not a leak it found) is made again, up to three
// runs; `freshFolder`, when given, is removed before each run, so that a run that saves
// progress starts as the first did.
ShellOutput shell(const std::string& command, const std::filesystem::path& freshFolder = {});

}  // namespace game::test
