#pragma once
// Helpers shared by the saved-progress tests: a folder per test, raw file access, SQL on a
// database of the test's own making.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/log.hpp"

namespace engine {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// progress.db.damaged-YYYYMMDD-HHMMSS, perhaps with -N after it.
inline bool isDamagedName(const std::string& name) {
    const std::string prefix = "progress.db.damaged-";
    if (name.rfind(prefix, 0) != 0) return false;
    std::string rest = name.substr(prefix.size());
    auto digits = [&](std::size_t from, std::size_t count) {
        if (rest.size() < from + count) return false;
        for (std::size_t i = from; i < from + count; ++i)
            if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return false;
        return true;
    };
    if (!digits(0, 8) || rest.size() < 15 || rest[8] != '-' || !digits(9, 6)) return false;
    if (rest.size() == 15) return true;
    return rest[15] == '-' && rest.size() > 16 && digits(16, rest.size() - 16);
}

// Files the store moved aside, without their -wal and -shm companions.
inline std::vector<fs::path> damagedFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string file = entry.path().filename().string();
        if (file.rfind("progress.db.damaged-", 0) != 0) continue;
        if (file.ends_with("-wal") || file.ends_with("-shm")) continue;
        EXPECT_TRUE(isDamagedName(file)) << file;
        found.push_back(entry.path());
    }
    return found;
}

// Runs SQL on a database of the test's own making, outside the store.
inline void sql(const fs::path& file, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, statements, nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Each test works in a folder of its own, named after the test and this process.
class PrefsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        root_ = fs::temp_directory_path() /
                ("stomptown-prefs-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        setLogToStderr(false);
    }
    void TearDown() override {
        setLogToStderr(true);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path root_;
};

}  // namespace engine
