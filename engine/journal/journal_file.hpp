#pragma once
// The journal's file: small, versioned, little-endian binary.
//
//   header   8 bytes magic "STMPJRNL", u32 format version (kJournalFormatVersion)
//   blocks   u32 kind, u32 payload length, the payload, u32 CRC-32 of kind, length and payload
//
// Block kinds: 1 start (once, first), 2 frames (any number), 3 end (once, last; nothing follows).
// A journal that lacks its end block (the run was cut short), has bytes after it, fails a
// checksum or holds a value out of range is refused whole: nothing of it is played.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/journal/journal.hpp"

namespace engine {

inline constexpr char kJournalMagic[8] = {'S', 'T', 'M', 'P', 'J', 'R', 'N', 'L'};
inline constexpr std::uint32_t kJournalFormatVersion = 1;
inline constexpr std::size_t kJournalHeaderSize = 12;
// Larger files are refused unread.
inline constexpr std::uintmax_t kJournalMaxFileSize = 256u << 20;

enum class JournalBlock : std::uint32_t { Start = 1, Frames = 2, End = 3 };

// Writes a journal as the run goes: the header and start block when opened, frames in blocks
// of kFramesPerBlock, the end block on finish. Each block is flushed when written, so a run
// that is killed leaves a journal that is refused as cut short, never one that plays wrongly.
class JournalWriter {
  public:
    static constexpr std::size_t kFramesPerBlock = 256;

    // Throws JournalError (naming the file and why) when the file cannot be made.
    JournalWriter(const std::filesystem::path& file, const JournalStart& start);
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    void frame(JournalFrame frame);
    // Writes what is left and the end block, and closes the file. Throws JournalError when
    // any write failed (a full disk).
    void finish(std::uint64_t endHash);
    std::uint64_t frames() const { return frameCount_; }

  private:
    void flushFrames();
    void block(JournalBlock kind, const std::vector<std::uint8_t>& payload);

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    std::vector<JournalFrame> pending_;
    std::uint64_t frameCount_ = 0;
};

// The whole journal from a file, checked. Throws JournalError with one line saying what is
// wrong ("not a journal", "format version 2; this game reads version 1", "cut short", ...).
Journal readJournal(const std::filesystem::path& file);
// The same from bytes already read.
Journal parseJournal(std::span<const std::uint8_t> bytes);

// The CRC-32 (IEEE) a block carries over its kind, length and payload.
std::uint32_t journalChecksum(std::span<const std::uint8_t> bytes);

// The bytes of a whole journal (tests make damaged ones from them).
std::vector<std::uint8_t> journalBytes(const Journal& journal);

}  // namespace engine
