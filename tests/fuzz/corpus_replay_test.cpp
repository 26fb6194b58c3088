// Every input kept under tests/fuzz/corpus goes through the fuzz targets' checks again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_checks.hpp"
#include "temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// Pairs each file's name with its raw bytes, so that a failing check can name the input in its
// message. The order is whatever the directory iterator gives. A target folder that does not exist
// makes the iterator throw, which fails the test.
std::vector<std::pair<std::string, std::string>> corpus(const char* target) {
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const auto& entry : fs::directory_iterator(fs::path(FUZZ_CORPUS_DIR) / target)) {
        // Binary mode keeps the bytes as stored; text mode may translate line endings on some
        // platforms and change the input.
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.emplace_back(entry.path().filename().string(),
                            std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return inputs;
}

// The pointer is good only while the string lives unchanged; the callers pass elements of a list
// that outlives the check.
const std::uint8_t* bytesOf(const std::string& s) {
    return reinterpret_cast<const std::uint8_t*>(s.data());
}

TEST(FuzzCorpus, CommandLineInputsPassTheirChecks) {
    const auto inputs = corpus("command_line");
    // With no inputs the loop below would pass without checking anything, so an empty folder
    // counts as a failure.
    EXPECT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs)
        EXPECT_EQ(fuzz::checkCommandLine(bytesOf(bytes), bytes.size()), "") << name;
}

TEST(FuzzCorpus, SavedProgressInputsPassTheirChecks) {
    const auto inputs = corpus("prefs_open");
    EXPECT_FALSE(inputs.empty());
    // One folder serves the whole loop, because checkPrefsOpen empties it before each input.
    const game::test::TempDir scratch("corpus-prefs");
    for (const auto& [name, bytes] : inputs)
        EXPECT_EQ(fuzz::checkPrefsOpen(bytesOf(bytes), bytes.size(), scratch.path()), "") << name;
}

TEST(FuzzCorpus, JournalInputsPassTheirChecks) {
    const auto inputs = corpus("journal");
    EXPECT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs)
        EXPECT_EQ(fuzz::checkJournal(bytesOf(bytes), bytes.size()), "") << name;
}

TEST(FuzzCorpus, SceneFileInputsPassTheirChecks) {
    const auto inputs = corpus("scene_file");
    EXPECT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs)
        EXPECT_EQ(fuzz::checkSceneFile(bytesOf(bytes), bytes.size()), "") << name;
}

}  // namespace
