#include <exception>
#include <string>

#include "engine/journal/journal_file.hpp"
#include "fuzz_checks.hpp"

namespace fuzz {

std::string checkJournal(const std::uint8_t* data, std::size_t size) {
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
        const auto same = [](float a, float b) { return a == b || (a != a && b != b); };
        if (!same(first.frames[i].seconds, second.frames[i].seconds) ||
            first.frames[i].events.size() != second.frames[i].events.size())
            return "frame " + std::to_string(i) + " reads back otherwise";
    }
    return "";
}

}  // namespace fuzz
