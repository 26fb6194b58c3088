// libFuzzer entry: opening a saved-progress file found in the data folder.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id gives each fuzzing process its own folder, so parallel runs do not empty each
    // other's. Being static, the path is built once and reused for every input.
    static const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() /
        ("stomptown-fuzz-prefs-" + std::to_string(::getpid()));
    if (std::string problem = fuzz::checkPrefsOpen(data, size, scratch); !problem.empty()) {
        std::fprintf(stderr, "saved-progress check failed: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
