// libFuzzer entry: reading a journal given to --replay.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (std::string problem = fuzz::checkJournal(data, size); !problem.empty()) {
        std::fprintf(stderr, "journal check failed: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
