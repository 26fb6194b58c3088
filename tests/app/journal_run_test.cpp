// --record and --replay through the game's executable: a recorded headless run replays to the
// same state hash, and a journal that is not whole and sound is refused before the first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/journal/journal_file.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell.hpp"
#include "temp_dir.hpp"

namespace app {
namespace {

using game::test::shell;
using game::test::TempDir;

// A std::string, so that commands can be put together with +.
const std::string kGame = std::string(STOMPTOWN_EXE);

// The line "state hash <16 hex digits>" the run printed, or empty.
std::string stateHashOf(const std::string& text) {
    // The newlines on both sides demand a whole line, so 17 digits do not match; group 2 leaves
    // them out of the result. The pattern is static and compiled only once.
    static const std::regex line("(^|\n)(state hash [0-9a-f]{16})\n");
    std::smatch m;
    return std::regex_search(text, m, line) ? m[2].str() : std::string();
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty vector, not
// an error.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The unnamed stream closes at the end of the statement, so the
// executable started next finds the file complete.
void write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A short walk through the first city, recorded once for all the cases: from saved progress
// (coins, the second level), so that the replay has keys of its own to start from.
class JournalRun : public ::testing::Test {
  protected:
    // GoogleTest calls this once, before the first test of the suite. The progress is written
    // first, then the run that starts from it is recorded, then the hash is taken from its output;
    // a failure before that leaves hash_ empty, which SetUp reports in each test.
    static void SetUpTestSuite() {
        dir_ = new TempDir("journal-run");
        journal_ = dir_->path() / "walk.journal";
        const std::string walk = kGame + " --headless --scene 4 --seconds 3 --seed 11 --input " +
                                 STOMPTOWN_INPUT_DIR "/city_walk.txt --data-dir " +
                                 (dir_->path() / "play").string();
        {
            // The inner block ends the store's life before the game opens the same folder.
            auto store = engine::PrefsStore::open(dir_->path() / "play");
            store.setInt("Score", 777);
            store.setInt("CurrentLevel", 2);
        }
        const auto recorded = shell(walk + " --record " + journal_.string() + " 2>&1");
        ASSERT_EQ(recorded.code, 0) << recorded.text;
        hash_ = stateHashOf(recorded.text);
        ASSERT_FALSE(hash_.empty()) << recorded.text;
        // Without saved keys in the journal, a matching replay would not show that it starts from
        // them.
        ASSERT_FALSE(engine::readJournal(journal_).start.savedKeys.empty());
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // An empty hash_ would compare equal to the result of a replay that prints no hash, and the
    // tests would pass for nothing.
    void SetUp() override { ASSERT_FALSE(hash_.empty()) << "the walk was not recorded"; }

    // Passes the journal alone, with no scene, seed, input script or data folder, so the replay
    // has to take what it needs from the file.
    static game::test::ShellOutput replay(const std::filesystem::path& file) {
        return shell(kGame + " --headless --replay " + file.string() + " 2>&1");
    }

    // Held by pointer so that the folder is released after the last test of the suite instead of
    // at program exit.
    static inline TempDir* dir_ = nullptr;
    static inline std::filesystem::path journal_;
    static inline std::string hash_;
};

TEST_F(JournalRun, ARecordedRunReplaysToTheSameStateHash) {
    const auto replayed = replay(journal_);
    EXPECT_EQ(replayed.code, 0) << replayed.text;
    EXPECT_EQ(stateHashOf(replayed.text), hash_) << replayed.text;
    // 3 seconds at 60 frames each are 180.
    EXPECT_NE(replayed.text.find("done: 180 frames replayed"), std::string::npos) << replayed.text;
    // What the walk scored, the replay scores.
    EXPECT_NE(replayed.text.find("scenes: FirstCity"), std::string::npos) << replayed.text;
}

TEST_F(JournalRun, AReplayThatEndsElsewhereFails) {
    engine::Journal j = engine::readJournal(journal_);
    // Flipping the lowest bit always gives a different hash. The journal is written out again
    // through journalBytes, so it still reads as whole, and the difference shows only once the
    // replay has reached its end.
    j.endHash ^= 1;
    const auto other = dir_->path() / "other.journal";
    write(other, engine::journalBytes(j));
    const auto replayed = replay(other);
    EXPECT_EQ(replayed.code, 1) << replayed.text;
    EXPECT_EQ(stateHashOf(replayed.text), hash_) << "the state reached is still shown";
    EXPECT_NE(replayed.text.find("ended in another state than its recording"), std::string::npos)
        << replayed.text;
}

TEST_F(JournalRun, DamagedJournalsAreRefusedBeforeTheFirstFrame) {
    struct Case {
        const char* what;
        // Changes the bytes in place and may also shorten them.
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* says;
    };
    // The cases go from the start of the file inwards: a byte of the magic, the version byte,
    // which the message repeats as 9, a header cut after 9 bytes, the last 40 bytes missing, and
    // one bit flipped in the middle.
    const std::vector<Case> cases = {
        {"bad magic", [](auto& b) { b[1] = 'x'; }, "not a journal"},
        {"other version", [](auto& b) { b[8] = 9; }, "journal format version 9"},
        {"truncated header", [](auto& b) { b.resize(9); }, "cut short: the header"},
        {"truncated block", [](auto& b) { b.resize(b.size() - 40); }, "cut short"},
        {"flipped byte in a block", [](auto& b) { b[b.size() / 2] ^= 0x04; }, "fails its checksum"},
    };
    const std::vector<std::uint8_t> whole = bytesOf(journal_);
    // Keeps the indexes above in range and stops b.size() - 40 from wrapping around to a huge
    // size.
    ASSERT_GT(whole.size(), 100u);
    for (const Case& c : cases) {
        // A fresh copy for each case, so that the damage does not add up.
        std::vector<std::uint8_t> bytes = whole;
        c.damage(bytes);
        const auto file = dir_->path() / "damaged.journal";
        write(file, bytes);
        const auto replayed = replay(file);
        EXPECT_EQ(replayed.code, 1) << c.what << "\n" << replayed.text;
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // text begins with this prefix.
        EXPECT_EQ(replayed.text.rfind("stomptown: cannot replay " + file.string() + ": ", 0), 0u)
            << c.what << "\n"
            << replayed.text;
        EXPECT_NE(replayed.text.find(c.says), std::string::npos) << c.what << "\n" << replayed.text;
        // One line, and nothing ran: no scene was built, no frame, no hash.
        EXPECT_EQ(std::count(replayed.text.begin(), replayed.text.end(), '\n'), 1) << c.what << "\n"
                                                                                   << replayed.text;
        EXPECT_EQ(replayed.text.find("state hash"), std::string::npos) << c.what;
    }
    const auto missing = replay(dir_->path() / "missing.journal");
    EXPECT_EQ(missing.code, 1) << missing.text;
    EXPECT_NE(missing.text.find("cannot replay"), std::string::npos) << missing.text;
}

TEST_F(JournalRun, AReplayKeepsToAFolderWithoutProgress) {
    // The player's own progress is never written over by a replay's.
    const auto replayed = shell(kGame + " --headless --replay " + journal_.string() +
                                " --data-dir " + (dir_->path() / "play").string() + " 2>&1");
    // The folder holds the keys written in SetUpTestSuite. This is refused as a bad argument, with
    // 2, while a journal that cannot be replayed gives 1.
    EXPECT_EQ(replayed.code, 2) << replayed.text;
    EXPECT_NE(replayed.text.find("holds saved progress of its own"), std::string::npos)
        << replayed.text;
    const auto fresh = shell(kGame + " --headless --replay " + journal_.string() + " --data-dir " +
                             (dir_->path() / "fresh").string() + " 2>&1");
    // The folder starts without progress, yet the hash matches, so the starting keys came from the
    // journal.
    EXPECT_EQ(fresh.code, 0) << fresh.text;
    EXPECT_EQ(stateHashOf(fresh.text), hash_);
}

TEST(JournalAutoplay, TheBotsRunReplaysWithoutTheBot) {
    // The bot plays only through the input: its recorded calls alone bring the replay to the
    // same state.
    TempDir dir("journal-autoplay");
    // The journal lies beside the data folder, not in it: shell is given the data folder so that a
    // run it has to repeat starts with a fresh one.
    const auto journal = dir.path() / "bot.journal";
    const auto played =
        shell(kGame + " --headless --autoplay --levels 1-1 --seed 3 --data-dir " +
                  (dir.path() / "data").string() + " --record " + journal.string() + " 2>&1",
              dir.path() / "data");
    ASSERT_EQ(played.code, 0) << played.text;
    const std::string hash = stateHashOf(played.text);
    // Two empty hashes would compare equal below.
    ASSERT_FALSE(hash.empty()) << played.text;
    // Neither --autoplay nor --levels is passed, so the bot has no part in this run.
    const auto replayed = shell(kGame + " --headless --replay " + journal.string() + " 2>&1");
    EXPECT_EQ(replayed.code, 0) << replayed.text;
    EXPECT_EQ(stateHashOf(replayed.text), hash) << replayed.text;
}

}  // namespace
}  // namespace app
