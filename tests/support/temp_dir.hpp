#pragma once
// A fresh folder under the system's temporary directory, removed with its contents afterwards.
#include <filesystem>
#include <string>

namespace game::test {

class TempDir {
  public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace game::test
