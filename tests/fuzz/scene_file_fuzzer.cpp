// libFuzzer entry: scripts/fuzz.sh builds and runs it.
#include "scene_file_fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runSceneFileInput(data, size);
    return 0;
}
