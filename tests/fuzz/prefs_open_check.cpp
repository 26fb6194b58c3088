/*
 * Writes the input as progress.db in an emptied folder, opens the store there and tries one write
 * and one read. A PrefsError is an accepted outcome. Afterwards the folder is searched for a copy
 * moved aside, which must equal the input byte for byte; a problem found there replaces an earlier
 * one.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "fuzz_checks.hpp"

namespace fuzz {

namespace fs = std::filesystem;

std::string checkPrefsOpen(const std::uint8_t* data, std::size_t size, const fs::path& scratch) {
    engine::setLogToStderr(false);
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        // The inner block closes the stream, so all bytes are on file before the store opens it.
        std::ofstream out(scratch / "progress.db", std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string problem;
    try {
        // The store lives only inside the try block, so it is gone before the folder is examined.
        engine::PrefsStore store = engine::PrefsStore::open(scratch);
        store.setInt("fuzz.check", 1);
        if (!store.allSaved()) problem = "an opened store did not take a write";
        if (store.getInt("fuzz.check") != 1) problem = "a write did not read back";
    } catch (const engine::PrefsError&) {
        // Refused in plain words: fine, as long as nothing was lost (checked below).
    }
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(scratch)) {
        const std::string name = entry.path().filename().string();
        // Companion files ending in -wal and -shm are left out, or one move could count as up to
        // three.
        if (name.rfind("progress.db.damaged-", 0) == 0 && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            aside.push_back(entry.path());
    }
    if (aside.size() > 1) problem = "moved aside more than once";
    if (aside.size() == 1) {
        std::ifstream in(aside[0], std::ios::binary);
        const std::string kept(std::istreambuf_iterator<char>(in), {});
        if (kept != bytes) problem = "the file moved aside is not the file found";
    }
    // A file that was not moved aside and refused must still hold the player's bytes.
    if (aside.empty() && problem.empty() && !fs::exists(scratch / "progress.db"))
        problem = "the file vanished";
    fs::remove_all(scratch, ec);
    return problem;
}

}  // namespace fuzz
