// The journal's file: what is written reads back the same, and a file that is not whole and
// sound is refused with a line that says what is wrong.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/journal/journal_file.hpp"

namespace engine {
namespace {

// Puts one made-up journal through three checks: to bytes and back, through the writer to a file
// and back, and as damaged copies that the parser must refuse. sample() gives the same journal on
// each call, so a test can build it anew and still compare. expectSame does the comparing for both
// round trips, while the damage tests look for a JournalError whose message names the fault. The
// first test leaves the disk alone; the writer test works in a temporary folder that it removes at
// its end.
Journal sample() {
    Journal j;
    j.start.gameVersion = "0.1";
    j.start.seed = 1234;
    j.start.scene = "FirstCity";
    j.start.ads = "off";
    j.start.date = {2027, 1, 4};
    j.start.reachability = 2;
    j.start.quality = 1;
    // The negative value checks that the sign of a saved number survives.
    j.start.savedKeys = {{"ENV1", 1}, {"Score", -5}};
    JournalEvent key;
    key.kind = JournalEvent::Kind::Key;
    key.code = static_cast<std::uint8_t>(Key::W);
    key.on = true;
    JournalEvent axis;
    axis.kind = JournalEvent::Kind::PadAxis;
    axis.code = static_cast<std::uint8_t>(PadAxis::LeftY);
    axis.x = -0.25f;
    JournalEvent down;
    down.kind = JournalEvent::Kind::PointerDown;
    down.a = 3;
    // Both coordinates have a fraction, so a format that kept whole pixels would fail the
    // comparison.
    down.x = 640.5f;
    down.y = 360.25f;
    JournalEvent size;
    size.kind = JournalEvent::Kind::ScreenSize;
    size.a = 1280;
    size.b = 720;
    JournalEvent saved;
    saved.kind = JournalEvent::Kind::SavedKey;
    saved.name = "QualityLevel";
    saved.a = 0;
    JournalEvent script;
    script.kind = JournalEvent::Kind::PlayScript;
    InputScript s;
    // One step is set by time and one by frame, so both kinds of script step go through the file.
    s.atTime(0.5, InputControl::ofAxis("Vertical"), 1.0f)
        .atFrame(3, InputControl::ofKey(Key::Q), 1.0f);
    script.script = s.steps();
    JournalEvent release;
    release.kind = JournalEvent::Kind::ReleaseAll;
    // More frames than one block holds, so the file has several frame blocks.
    for (int i = 0; i < 600; ++i) {
        JournalFrame f;
        // The lengths cycle through seven values, from 1/60 s to 1/60 + 0.0006 s, so no two
        // neighbours are equal and a dropped or swapped frame shows.
        f.seconds = 1.0f / 60.0f + static_cast<float>(i % 7) * 1e-4f;
        if (i == 0) f.events = {size, saved, script};
        if (i == 10) f.events = {key, axis, down};
        // The last frame carries an event too, so losing the tail of the last frame block would be
        // noticed.
        if (i == 599) f.events = {release};
        j.frames.push_back(f);
    }
    // All eight bytes differ, so a changed byte order or a lost half cannot go unseen.
    j.endHash = 0x0123'4567'89ab'cdefull;
    return j;
}

void expectSame(const Journal& a, const Journal& b) {
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.endHash, b.endHash);
    // A fatal check, because the loop below indexes both lists by the size of the first.
    ASSERT_EQ(a.frames.size(), b.frames.size());
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        // Compared exactly, not nearly: a replay has to run with the very same frame lengths.
        EXPECT_EQ(a.frames[i].seconds, b.frames[i].seconds) << "frame " << i;
        EXPECT_EQ(a.frames[i].events, b.frames[i].events) << "frame " << i;
    }
}

TEST(JournalFile, BytesReadBackTheSame) {
    const Journal j = sample();
    expectSame(parseJournal(journalBytes(j)), j);
}

TEST(JournalFile, TheWriterMakesTheSameFile) {
    const Journal j = sample();
    // mkdtemp replaces the six X's in place, so the string must be writable; afterwards it holds
    // the real folder name, which the lines below use.
    std::string pattern = (std::filesystem::temp_directory_path() / "journal-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "run.journal";
    {
        // The inner scope destroys the writer before the file is read back.
        JournalWriter writer(file, j.start);
        for (const JournalFrame& f : j.frames) writer.frame(f);
        writer.finish(j.endHash);
    }
    expectSame(readJournal(file), j);
    std::filesystem::remove_all(pattern);
}

TEST(JournalFile, AFileThatCannotBeMadeIsNamed) {
    try {
        JournalWriter writer("/nonexistent-folder/run.journal", sample().start);
        FAIL() << "a journal was opened in a missing folder";
    } catch (const JournalError& e) {
        // The message must contain the path, so that whoever reads it knows which file could not
        // be made.
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/run.journal"), std::string::npos)
            << e.what();
    }
}

// Byte offsets in a whole journal: the header, then the start block's heading and payload.
constexpr std::size_t kFirstBlock = kJournalHeaderSize;

TEST(JournalFile, DamagedJournalsAreRefusedWithWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* says;
    };
    // A block is an 8-byte heading, a payload and a 4-byte checksum. So kFirstBlock + 5 cuts
    // inside the first heading, and kFirstBlock + 12 hits the fifth payload byte of the start
    // block, leaving its heading whole so that the checksum is what fails.
    const std::vector<Case> cases = {
        {"bad magic", [](auto& b) { b[0] = 'X'; }, "not a journal"},
        {"empty file", [](auto& b) { b.clear(); }, "not a journal"},
        {"another format version", [](auto& b) { b[8] = 2; },
         "journal format version 2; this game reads version 1"},
        {"truncated header", [](auto& b) { b.resize(10); }, "cut short: the header has 10"},
        {"header alone", [](auto& b) { b.resize(kJournalHeaderSize); },
         "cut short: the journal has no end block"},
        {"truncated block heading", [](auto& b) { b.resize(kFirstBlock + 5); },
         "cut short: block 1 has no whole heading"},
        {"truncated block", [](auto& b) { b.resize(b.size() / 2); },
         "ends past the end of the file"},
        {"truncated by one byte", [](auto& b) { b.pop_back(); }, "ends past the end of the file"},
        {"flipped byte in the start block", [](auto& b) { b[kFirstBlock + 12] ^= 0x10; },
         "damaged: block 1 fails its checksum"},
        {"flipped byte in a frame block", [](auto& b) { b[b.size() / 2] ^= 0x01; },
         "fails its checksum"},
        {"flipped byte in a checksum", [](auto& b) { b.back() ^= 0x80; }, "fails its checksum"},
        {"bytes after the end", [](auto& b) { b.push_back(0); },
         "damaged: bytes follow the end block"},
    };
    const std::vector<std::uint8_t> whole = journalBytes(sample());
    for (const Case& c : cases) {
        // Each case damages its own copy, so one fault never carries over to the next.
        std::vector<std::uint8_t> bytes = whole;
        c.damage(bytes);
        try {
            parseJournal(bytes);
            // Not fatal, so the remaining cases still run after one is wrongly accepted.
            ADD_FAILURE() << c.what << ": the journal was accepted";
        } catch (const JournalError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.what << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
        }
    }
}

// The cut falls exactly between two blocks, so what is left is a run of whole blocks with good
// checksums. Only the absence of the end block can show that the journal is incomplete.
TEST(JournalFile, AJournalWithoutItsEndIsCutShort) {
    Journal j = sample();
    std::vector<std::uint8_t> bytes = journalBytes(j);
    // The end block is the last 8 + 16 + 4 bytes.
    bytes.resize(bytes.size() - 28);
    try {
        parseJournal(bytes);
        FAIL() << "accepted";
    } catch (const JournalError& e) {
        EXPECT_NE(std::string(e.what()).find("no end block"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine
