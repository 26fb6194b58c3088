/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "temp_dir.hpp"

#include <unistd.h>

#include <atomic>

namespace game::test {

TempDir::TempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    // The process id separates parallel runs and the counter separates folders within one run.
    path_ =
        std::filesystem::temp_directory_path() /
        ("stomptown-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A leftover from an earlier process with the same id would otherwise keep its files.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace game::test
