#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "scene_file_fuzz_target.hpp"

namespace {

// Every input the fuzzer kept (crashes it found once, odd files) runs again on every build.
TEST(SceneFileCorpus, EveryKeptInputEndsInAnErrorOrALoad) {
    const std::filesystem::path dir = STOMPTOWN_FUZZ_CORPUS_DIR;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NO_THROW(fuzz::runSceneFileInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                bytes.size()));
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
