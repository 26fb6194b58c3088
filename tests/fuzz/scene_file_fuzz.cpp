// libFuzzer entry: scene and prefab files, read, applied and written back.
#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (std::string problem = fuzz::checkSceneFile(data, size); !problem.empty()) {
        std::fprintf(stderr, "scene file check failed: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
