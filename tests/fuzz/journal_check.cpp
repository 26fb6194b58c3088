/*
 * Runs one input through the journal reader twice, first as given and then with its block
 * checksums recomputed, and reports the first problem as text. Each pass parses the bytes; a
 * JournalError with a one-line message is a good outcome, while an accepted journal is written
 * out, parsed again and compared with the first reading. An empty string means that both passes
 * held.
 */
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "engine/journal/journal_file.hpp"
#include "fuzz_checks.hpp"

namespace fuzz {

namespace {

// Declared ahead because checkJournal calls it before its definition further down.
std::string checkOne(const std::uint8_t* data, std::size_t size);

// The input with each block's checksum made right, so that changes inside blocks reach the
// readers of their values rather than stopping at the checksum.
std::vector<std::uint8_t> resealed(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> b(data, data + size);
    // Reads four bytes, lowest first: 0A 00 00 00 gives 10. The caller must make sure that at + 4
    // does not pass the end.
    const auto u32At = [&b](std::size_t at) {
        return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
               static_cast<std::uint32_t>(b[at + 2]) << 16 |
               static_cast<std::uint32_t>(b[at + 3]) << 24;
    };
    for (std::size_t at = engine::kJournalHeaderSize; b.size() >= at + 8;) {
        // Held in 64 bits so that the sums below cannot wrap even for a length of 0xFFFFFFFF.
        const std::uint64_t length = u32At(at + 4);
        // A block whose values or checksum would run past the end stops the walk, and it and the
        // rest stay as they were. The loop condition keeps the subtraction from going below zero.
        if (b.size() - at - 8 < length + 4) break;
        // The sum covers the block's 8 leading bytes and its values. With a length of 10 it covers
        // 18 bytes, is stored in the 4 after them, and the next block starts 22 bytes on.
        const std::uint32_t sum =
            engine::journalChecksum(std::span<const std::uint8_t>(b).subspan(at, 8 + length));
        for (int i = 0; i < 4; ++i)
            b[at + 8 + length + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(sum >> (8 * i));
        at += 8 + length + 4;
    }
    return b;
}

}  // namespace

std::string checkJournal(const std::uint8_t* data, std::size_t size) {
    if (std::string problem = checkOne(data, size); !problem.empty()) return problem;
    // The input as given goes first, so that the checksum refusals are exercised too; the prefix
    // below tells which pass found the problem.
    const std::vector<std::uint8_t> sealed = resealed(data, size);
    if (std::string problem = checkOne(sealed.data(), sealed.size()); !problem.empty())
        return "with its checksums made right: " + problem;
    return "";
}

namespace {

std::string checkOne(const std::uint8_t* data, std::size_t size) {
    engine::Journal first;
    try {
        first = engine::parseJournal({data, size});
    } catch (const engine::JournalError& e) {
        const std::string why = e.what();
        if (why.empty() || why.find('\n') != std::string::npos)
            return "a refusal that is not one line: '" + why + "'";
        return "";
    } catch (const std::exception& e) {
        return std::string("refused with something other than a JournalError: ") + e.what();
    }
    // What was accepted writes back to a journal that reads the same.
    engine::Journal second;
    try {
        second = engine::parseJournal(engine::journalBytes(first));
    } catch (const std::exception& e) {
        return std::string("an accepted journal, written again, is refused: ") + e.what();
    }
    if (!(second.start == first.start) || second.endHash != first.endHash ||
        second.frames.size() != first.frames.size())
        return "an accepted journal, written again, reads back otherwise";
    for (std::size_t i = 0; i < first.frames.size(); ++i) {
        // NaN differs from itself, so two NaN frame times are counted as equal; otherwise a
        // journal holding one would be reported as changed. Of the events only the number is
        // compared.
        const auto same = [](float a, float b) { return a == b || (a != a && b != b); };
        if (!same(first.frames[i].seconds, second.frames[i].seconds) ||
            first.frames[i].events.size() != second.frames[i].events.size())
            return "frame " + std::to_string(i) + " reads back otherwise";
    }
    return "";
}

}  // namespace

}  // namespace fuzz
