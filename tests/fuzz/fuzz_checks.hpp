#pragma once
// What the fuzz targets check on each input. The same functions replay the kept corpus in an
// ordinary test, so an input that once found a fault keeps guarding against it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// The input, split at NUL and newline bytes, is a command line. Parsing must not crash, and
// whatever it accepts must be within the stated limits. Returns what went wrong, or "".
std::string checkCommandLine(const std::uint8_t* data, std::size_t size);

// The input is the bytes of a progress.db found in a folder (`scratch`, emptied first). Opening
// must not crash; it either refuses with PrefsError or gives a store that takes writes; a file
// it moves aside keeps exactly the input's bytes. Returns what went wrong, or "".
std::string checkPrefsOpen(const std::uint8_t* data, std::size_t size,
                           const std::filesystem::path& scratch);

// The input is a scene file. Reading it must not crash: it loads, or fails with a
// SceneFileError naming the file; what loads writes back to a file that loads again; the same
// text read as a prefab is instantiated or refused the same way. Returns what went wrong, or "".
std::string checkSceneFile(const std::uint8_t* data, std::size_t size);

// The input is a journal given to --replay. Reading it must not crash: it is refused with one
// line, or what it gives writes back to a journal that reads the same. Returns what went
// wrong, or "".
std::string checkJournal(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
