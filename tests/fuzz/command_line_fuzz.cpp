// libFuzzer entry: the game's command line.
#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.hpp"

// Aborts on a problem because libFuzzer keeps an input as failing when the process crashes, not
// for its return value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (std::string problem = fuzz::checkCommandLine(data, size); !problem.empty()) {
        std::fprintf(stderr, "command line check failed: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
